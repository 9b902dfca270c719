#include "menus/title.h"
// On the "Ouya" == remote setting the comment may name a store: only code is read.
bool remote(const std::string& store) { return store == "Ouya"; }
std::string link(const Links& links) { return links.find("Google Play")->second; }
const char* label() { return "Ouya"; }
