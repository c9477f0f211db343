"""Mudfray's asset generator: models, textures, sounds and icon made from code."""
