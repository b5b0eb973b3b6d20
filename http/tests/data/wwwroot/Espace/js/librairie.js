/* librairie */
var L = {};
