"""Helpers shared by the image areas of the asset pipeline."""
