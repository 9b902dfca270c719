// Pairs two stores with the names they are written as.
constexpr Entry storeTable[] = {{Store::ouya, "Ouya"}, {Store::googlePlay, "Google Play"}};
