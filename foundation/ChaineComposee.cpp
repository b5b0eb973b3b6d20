#include "foundation/ChaineComposee.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace {

[[noreturn]] void ErreurFormat(const Chaine& AFormat) {
  throw Exception(Format(LoadResString(rsErreurFormatChaineComposee), {AFormat}));
}

// Splits AFormat at its markers "$1", "$2", ... found in order: the texts
// before, between and after them.
void Decouper(const Chaine& AFormat, int ANombreMarques, Chaine* AParties) {
  int position = 1;
  int finPrecedente = 1;
  for (int i = 0; i < ANombreMarques; ++i) {
    const Chaine marque = u"$" + Chaine(1, static_cast<Char>(u'1' + i));
    position = Pos(marque, AFormat, position);
    if (position == 0) ErreurFormat(AFormat);
    AParties[i] = Copy(AFormat, finPrecedente, position - finPrecedente);
    position += 2;
    finPrecedente = position;
  }
  AParties[ANombreMarques] = Copy(AFormat, finPrecedente, static_cast<int>(AFormat.size()));
}

}  // namespace

void TypeChaineComposee::Initialiser(const Chaine& AFormatUn, const Chaine& AFormatDeux, const Chaine& AFormatN) {
  FNombreDeFragments = 0;
  FChaine1.clear();
  FChaine2.clear();
  FChaine3.clear();
  Chaine un[2];
  Chaine deux[3];
  Chaine n[4];
  Decouper(AFormatUn, 1, un);
  Decouper(AFormatDeux, 2, deux);
  Decouper(AFormatN, 3, n);
  FPrefixeUnFragment = un[0];
  FSuffixeUnFragment = un[1];
  FPrefixeDeuxFragments = deux[0];
  FSeparateurDeuxFragments = deux[1];
  FSuffixeDeuxFragments = deux[2];
  FPrefixeNFragments = n[0];
  FSeparateurRepeteNFragments = n[1];
  FSeparateurFinalNFragments = n[2];
  FSuffixeNFragments = n[3];
}

void TypeChaineComposee::Ajouter(const Chaine& AFragment) {
  ++FNombreDeFragments;
  switch (FNombreDeFragments) {
    case 1: FChaine1 = AFragment; break;
    case 2: FChaine2 = AFragment; break;
    case 3: FChaine3 = AFragment; break;
    default:
      FChaine1 += FSeparateurRepeteNFragments + FChaine2;
      FChaine2 = FChaine3;
      FChaine3 = AFragment;
  }
}

Chaine TypeChaineComposee::Resultat() const {
  switch (FNombreDeFragments) {
    case 0: return Chaine();
    case 1: return FPrefixeUnFragment + FChaine1 + FSuffixeUnFragment;
    case 2: return FPrefixeDeuxFragments + FChaine1 + FSeparateurDeuxFragments + FChaine2 + FSuffixeDeuxFragments;
    default:
      return FPrefixeNFragments + FChaine1 + FSeparateurRepeteNFragments + FChaine2 + FSeparateurFinalNFragments +
             FChaine3 + FSuffixeNFragments;
  }
}
