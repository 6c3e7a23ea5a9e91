"""One module per place; each draws its day and night picture from one scene."""
