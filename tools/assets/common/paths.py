"""Where the pipeline reads its packages and writes its outputs."""
import os
import tempfile

ASSETS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_ROOT = os.path.dirname(os.path.dirname(ASSETS_DIR))
RESOURCES_DIR = os.path.join(REPO_ROOT, "resources")
IMAGES_DIR = os.path.join(RESOURCES_DIR, "Images")
NODE_MODULES = os.path.join(ASSETS_DIR, "node_modules")
CONTACT_DIR = os.path.join(tempfile.gettempdir(), "contact")


def resource_path(relative):
    """Absolute path of a resource-relative name such as "Images/one"."""
    return os.path.join(RESOURCES_DIR, relative)
