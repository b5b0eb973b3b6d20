#include "ui/kit/AffichageResultat.h"

#include "link/MessagesAvecDelai.h"
#include "ui/kit/RessourcesKit.h"

namespace {

constexpr char16_t kSautDeLigne[] = u"\r\n";
// The close button alone.
constexpr TypeBoutonsBoiteMessage kBoutonFermer = 1 << 3;

}  // namespace

namespace AffichageResultat {

void TexteResultat(const IPtr<IResultat>& AResultat, Chaine& ATexte) {
  ATexte.clear();
  if (!AResultat) return;
  ATexte = AResultat->GetMessage();
  const IResultats tous = AResultat->GetTousLesResultats();
  if (tous.Length() == 0) return;
  ATexte += Chaine(kSautDeLigne) + kSautDeLigne + LoadResString(rsResultatDetail) + kSautDeLigne;
  for (int32_t i = 0; i < tous.Length(); ++i) ATexte += kSautDeLigne + (tous[i] ? tous[i]->GetMessage() : Chaine());
}

void TexteResultatEnLignes(const IPtr<IResultat>& AResultat, bool AAvecTitres, const Chaine& APrefixe,
                           Chaine& ATexte) {
  ATexte.clear();
  if (!AResultat) return;
  I_Resultat::MessageComplet(AResultat, AAvecTitres, kSautDeLigne + APrefixe, ATexte);
}

int32_t AfficherResultat(const IPtr<IResultat>& AResultat, const Chaine& ATitre, bool AIgnorerAnnulation) {
  if (!AResultat || (AIgnorerAnnulation && AResultat->EstAnnulation())) return 1;
  Chaine texte;
  TexteResultat(AResultat, texte);
  return MKMessagesAvecDelai::AfficherMessageNCheckBox(true, texte, ATitre,
                                                       AResultat->EstErreur() ? GBM_Alerte : GBM_Information,
                                                       kBoutonFermer);
}

}  // namespace AffichageResultat
