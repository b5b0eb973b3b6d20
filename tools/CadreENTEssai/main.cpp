// CadreENTEssai --montrer <nom>: the ENT integration frame in a window of its
// own ("Intégration dans un ENT"), or the window "Identification des
// utilisateurs", for the window tests that capture them under a display
// (app/tests/cadre-ent.sh). The names:
//   relais, client, sanscas   the frame in each mode: the outside CAS relay
//                             (active, two allowed addresses, a key stored),
//                             the server as the CAS client (active, its CAS
//                             server "https://cas.test/cas", public address
//                             "https://web.test"), the ENT's web service
//                             (active, a login and allowed addresses);
//   <mode>-publie             the same while publishing (read-only);
//   configuration             the configuration window on the client's
//                             parameters, UAI number "0370001A"; it prints
//                             "RESULTAT <modal result>" once closed.
// The settings live in memory (nothing is written); the machine's address
// shows as 192.0.2.10, so that captures are the same on every machine. The
// frame wears skin 0 ("Fraise", the main window's), the configuration
// window skin 1. It prints "PRET" once the window shows; Escape closes it,
// and the tool ends with 0. Without a display it prints "SANS AFFICHAGE
// <reason>" and ends with 77.
#include <cstdio>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/screens/EcnHttpParametresENT.h"
#include "ui/screens/FicheConfigClientCas.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ParametresENT.h"

namespace {

using OutilFenetre::Dire;

// The CAS parameters of the integrated client's views.
TypeParamAuthCas ParametresClient(IGestionParametresENT& AENT) {
  TypeParamAuthCas p;
  AENT.GetParamAuthCas(p);
  p.ActiverAuth = true;
  p.UrlServeurCas = u"https://cas.test/cas";
  p.UrlPublique = u"https://web.test";
  return p;
}

int MontrerCadre(const std::string& AMode, bool APublie, TMKbsSkinData* ASkin) {
  TFicheParametresENT::AdresseIPPoste = [] { return Chaine(u"192.0.2.10"); };
  GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(AMode == "client");
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  if (AMode == "relais") {
    ent->SetActivationCAS(true);
    ent->AjouterIPAutoriseeCAS(u"192.0.2.21");
    ent->AjouterIPAutoriseeCAS(u"192.0.2.20");
    TypeMotDePasseCrypte cle;
    cle.SetMotDePasse(u"cle");
    ent->SetMotDePasseCAS(cle);
  } else if (AMode == "client") {
    ent->SetParamAuthCas(ParametresClient(*ent));
  } else {
    ent->SetActivationSansCAS(true);
    ent->SetLoginWebService(u"partenaire");
    ent->SetIPsAutoriseesSansCAS(u"192.0.2.30;192.0.2.31");
    ent->SetAdressePubliqueEspaces(u"espaces.lycee.test");
  }
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IGestionParametresENT>(ent.get()));
  TypeContextePublicationServeurHttp contexte;
  IPtr<TAdminGestionPublicationServeurHttp> publication(new TAdminGestionPublicationServeurHttp(contexte));
  publication->SetPublicationActive(APublie);
  {
    bool fermee = false;
    auto* fenetre = OutilFenetre::FenetreCadre(u"Intégration dans un ENT", fermee, true);
    OutilFenetre::HabillerFenetre(*fenetre);
    TFicheParametresENT* cadre =
        TFicheParametresENT::Creer(fenetre, fenetre, IPtr<IGestionParametresENT>(ent.get()),
                                   IPtr<IGestionPublicationServeurHttp>(publication.get()), ASkin);
    fenetre->SetClientWidth(cadre->Width());
    fenetre->SetClientHeight(cadre->Height());
    cadre->SetAlign(TAlign::alClient);
    fenetre->Show();
    for (int i = 0; i < 20; ++i) ApplicationPlateforme::HandleMessage();
    Dire("PRET");
    while (!fermee) ApplicationPlateforme::HandleMessage();
    delete fenetre;
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  Dire("FIN");
  return 0;
}

int MontrerConfiguration() {
  IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TypeParamAuthCas p = ParametresClient(*ent);
  TypeInfoExportCasIdProduit export_;
  Chaine rne = u"0370001A";
  PosterSurThreadPrincipal([] { Dire("PRET"); });
  const bool ok = TFicheConfigClientCas::Executer(p, export_, rne);
  Dire("RESULTAT " + std::string(ok ? "1" : "2"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return OutilFenetre::Executer("CadreENTEssai", argc, argv, [](const std::string& ANom, TMKbsSkinData*) {
    if (ANom == "configuration") return MontrerConfiguration();
    const std::string suffixe = "-publie";
    const bool publie =
        ANom.size() > suffixe.size() && ANom.compare(ANom.size() - suffixe.size(), suffixe.size(), suffixe) == 0;
    const std::string mode = publie ? ANom.substr(0, ANom.size() - suffixe.size()) : ANom;
    if (mode != "relais" && mode != "client" && mode != "sanscas") return 2;
    TMKbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) skin = skins->GetSkinData(0);
    return MontrerCadre(mode, publie, skin);
  });
}
