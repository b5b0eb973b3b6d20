// outils communs
function somme (a, b) {
  assert(a > 0);
  return a + b;
}
/*[IF DEBUG]*/
var GTrace = 'somme';
/*[ENDIF DEBUG]*/
