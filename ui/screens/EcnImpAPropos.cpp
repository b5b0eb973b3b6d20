#include "ui/screens/EcnImpAPropos.h"

Chaine NomImageAPropos() { return u"AProposReseau"; }
