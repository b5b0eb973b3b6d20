// NouvelleAnneeEssai --montrer <nom>: the new-year base dialog over a whole
// school base "Ecole" of the year "2025-2026" (first day Monday
// 2025-09-01), for the window tests that capture and drive it under a
// display (app/tests/nouvelle-annee.sh). The names:
//   normal    the dialog as the program shows it out of exclusive mode;
//   exclusif  as it shows it in exclusive mode with the main server.
// Before "PRET" it prints "VALIDER <x> <y>", the middle of the "Valider"
// button in the window's pixels. Validated, it prints "VALIDE" and the
// options chosen ("eleves=<0|1> options=<0|1> services=<0|1>
// sousservices=<0|1> moyennes=<0|1> jour=<dd/mm/yyyy>"); cancelled,
// "ANNULE"; it then ends with 0. The skin manager dresses it in skin 1.
// Without a display it prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <cstdio>
#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "link/VlmNettoyage.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/EcnNettoyage.h"

namespace {

using OutilFenetre::Dire;

constexpr int32_t cRangOutil = 0;

int Montrer(bool AExclusif) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai(cRangOutil);
  base->ParametresAnnee()->SetAnneeScolaire(u"2025-2026");
  TBaseXiTrvEssai* baseXi = base.release();
  auto* netBase = new TNetBase(cRangOutil, nullptr, nullptr, nullptr, nullptr, nullptr, 0, baseXi);
  netBase->SetNomAffiche(u"Ecole");
  ListeNetBases::ListeNetBases()->AjouterNetBase(cRangOutil, {netBase, baseXi});
  Stockage::ChangerBaseCourante(cRangOutil);
  // Said from the loop, once the modal loop runs and the dialog shows.
  PosterSurThreadPrincipal([] {
    TFicheNettoyage* fiche = TFicheNettoyage::Affichee();
    if (fiche == nullptr) return;
    TMKbsSkinButton& valider = *fiche->BoutonValider();
    const TPoint centre = valider.ClientToScreen({valider.Width() / 2, valider.Height() / 2});
    Dire("VALIDER " + std::to_string(centre.X - fiche->Left()) + " " + std::to_string(centre.Y - fiche->Top()));
    Dire("PRET");
  });
  const bool valide = EcnNettoyage::DemanderParametresNettoyage(AExclusif);
  if (valide) {
    const TypeOptionsNettoyage& o = VlmNettoyage::Options();
    Dire(std::string("VALIDE eleves=") + (o.SupprimerTousLesEleves ? "1" : "0") +
         " options=" + (o.SupprimerOptionsEleves ? "1" : "0") + " services=" + (o.SupprimerTousLesServices ? "1" : "0") +
         " sousservices=" + (o.SupprimerTousLesSousServices ? "1" : "0") +
         " moyennes=" + (o.ArchiverMoyennes ? "1" : "0") + " jour=" + VersUtf8(DateToStr(o.PremiereDate)));
  } else {
    Dire("ANNULE");
  }
  ListeNetBases::ListeNetBases()->FreeNetBase(cRangOutil);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nom = OutilFenetre::NomMontre(argc, argv);
  if (nom != "normal" && nom != "exclusif") {
    std::fprintf(stderr, "usage: NouvelleAnneeEssai --montrer normal | exclusif\n");
    return 2;
  }
  return OutilFenetre::AvecSkins([&](TGestionSkinServeurHttp&) { return Montrer(nom == "exclusif"); });
}
