// DialoguesMotDePasseEssai --montrer <nom>: one of the two password
// dialogs, for the window tests that capture and drive them under a display
// (app/tests/dialogues-mot-de-passe.sh). The names:
//   connexion    the connection dialog's window ("Connexion") over its
//                state, the account "KEE" fixed; OK prints "VALIDE <account>
//                <length of the password>", giving up prints "ABANDON";
//   utilisateur  the user and password dialog as the administrator's login
//                shows it ("Connexion de l'administrateur", the name "SPR"
//                fixed); OK prints "OK <name> <length of the password>",
//                any other way out "ANNULE".
// The password itself is never printed. The skin manager dresses both in
// skin 1 ("Souris", the dialogs'). It prints "PRET" once the dialog shows,
// and ends with 0 once it is answered. Without a display it prints "SANS
// AFFICHAGE <reason>" and ends with 77.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Crypto.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/screens/FicheVerificationMDP.h"
#include "ui/screens/PasswordDlgSkinee.h"
#include "web/Fiche_VerificationMDP.h"

namespace {

using OutilFenetre::Dire;

// What the connection dialog hands on, said; the loop ends after it.
class TVerificationOutil : public TObjetInterfacable, public IGestionVerificationMDPReseau {
 public:
  TVerificationOutil() : TObjetInterfacable(true) {}
  void IdentiteParDefaut(Chaine& ATitre, Chaine& ACompte, bool& ACompteModifiable) override {
    ATitre.clear();
    ACompte = u"KEE";
    ACompteModifiable = false;
  }
  void ValiderSaisie(const Chaine& ACompte, const Chaine& AMotDePasse) override {
    Dire("VALIDE " + VersUtf8(ACompte) + " " + std::to_string(AMotDePasse.size()));
    Fini = true;
  }
  void AnnulerSaisie() override {
    Dire("ABANDON");
    Fini = true;
  }
  bool Fini = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerificationOutil, IGestionVerificationMDPReseau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

int Connexion() {
  IPtr<TVerificationOutil> verification(new TVerificationOutil());
  TDlgVerificationMDP etat(u"Connexion");
  etat.SetGestion(verification.get());
  if (TFicheVerificationMDP::CreerPour(etat) == nullptr) return 1;
  etat.Afficher();
  Dire("PRET");
  while (!verification->Fini) ApplicationPlateforme::HandleMessage();
  return 0;
}

int Utilisateur() {
  std::unique_ptr<TPasswordDlgSkinee> dialogue = TPasswordDlgSkinee::Nouveau();
  if (!dialogue) return 1;
  // Said from the loop, once the modal loop runs.
  PosterSurThreadPrincipal([] { Dire("PRET"); });
  Chaine utilisateur = u"SPR";
  TTexteSecret motDePasse{Chaine()};
  if (dialogue->Saisir(u"Connexion de l'administrateur", utilisateur, motDePasse.Texte, true))
    Dire("OK " + VersUtf8(utilisateur) + " " + std::to_string(motDePasse.Texte.size()));
  else
    Dire("ANNULE");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nom = OutilFenetre::NomMontre(argc, argv);
  if (nom != "connexion" && nom != "utilisateur") {
    std::fprintf(stderr, "usage: DialoguesMotDePasseEssai --montrer connexion | utilisateur\n");
    return 2;
  }
  return OutilFenetre::AvecSkins(
      [&](TGestionSkinServeurHttp&) { return nom == "connexion" ? Connexion() : Utilisateur(); });
}
