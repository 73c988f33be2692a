"""Turns the authored files under assets/ into what the game reads."""
