// garde ses commentaires
var brut = 1;
