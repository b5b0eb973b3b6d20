// CapturesEcransEssai <écran> <référence.png> <dossier> <captures>: one of
// the program's main screens on the display, as an administrator sees it,
// its pixels read back from the display once it is shown and painted, and
// compared with the reference picture (app/tests/captures-ecrans.sh runs it
// under Xvfb). The screens:
//   accueil      the main window at home, over the base "College.vlm";
//   publication  the main window's publication frame: the teachers' and
//                pupils' spaces published, their mobile versions too, the
//                parents' not, the server listening on 192.168.100.200,
//                port 8080;
//   ent          the main window's ENT frame, the server as the CAS client;
//   securite     the main window's security frame, two privileged
//                addresses;
//   options      the options editor of the main window's debug menu.
// The settings go to <dossier>; the machine's address shows as 192.0.2.10.
// The tolerance is written beside the reference, in <référence without
// .png>.tolerance: "fuzz <n>%" (a pixel differs when one of its channels
// differs by more than n % of 255) and "ae <n>" (at most n pixels differ).
// It ends with 0 when the screen agrees with its reference; otherwise, 1,
// after writing the capture (<captures>/ecran-<écran>.png) and the
// differences (<captures>/ecran-<écran>-diff.png: the differing pixels in red over the capture
// faded) and printing where. With MK_ECRIRE_REFERENCES=1 the capture is
// written over the reference instead, and it ends with 0. Without a display
// it prints "SANS AFFICHAGE <reason>" and ends with 77; 2 on bad arguments.
#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "tools/OutilsFenetres/PublicationOutil.h"
#include "platform/Bitmap.h"
#include "ui/kit/CaptureEcran.h"
#include "ui/kit/FicheParametrageMorvane.h"
#include "ui/kit/GestionCacheImages.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/EcnHttpParametresENT.h"
#include "ui/screens/EcnPrincipalServeurHttp.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ParametresENT.h"

namespace {

struct TTolerance {
  int Fuzz = -1;
  int Pixels = -1;
};

TTolerance LireTolerance(const std::string& AReference) {
  TTolerance tolerance;
  std::ifstream fichier(AReference.substr(0, AReference.size() - 4) + ".tolerance");
  std::string cle;
  while (fichier >> cle) {
    std::string valeur;
    fichier >> valeur;
    if (cle == "fuzz") tolerance.Fuzz = std::atoi(valeur.c_str());
    if (cle == "ae") tolerance.Pixels = std::atoi(valeur.c_str());
  }
  return tolerance;
}

uint8_t Canal(uint32_t APixel, int ADecalage) { return static_cast<uint8_t>((APixel >> ADecalage) & 0xFF); }

// 0 when the capture agrees with its reference; else 1, the capture and its
// differences written and named.
int Comparer(const TBitmap& ACapture, const std::string& AReference, const std::string& ANom,
             const std::string& ACaptures) {
  const std::string capture = ACaptures + "/" + ANom + ".png";
  const char* ecrire = std::getenv("MK_ECRIRE_REFERENCES");
  if (ecrire != nullptr && std::string(ecrire) == "1") {
    if (!CaptureEcran::EcrirePng(ACapture, DepuisUtf8(AReference))) {
      std::fprintf(stderr, "%s : référence impossible à écrire %s\n", ANom.c_str(), AReference.c_str());
      return 1;
    }
    std::printf("%s : référence écrite %s\n", ANom.c_str(), AReference.c_str());
    return 0;
  }
  CaptureEcran::EcrirePng(ACapture, DepuisUtf8(capture));
  const TTolerance tolerance = LireTolerance(AReference);
  if (tolerance.Fuzz < 0 || tolerance.Pixels < 0) {
    std::fprintf(stderr, "%s : tolérance illisible à côté de %s\n", ANom.c_str(), AReference.c_str());
    return 1;
  }
  TBitmap reference;
  if (!CaptureEcran::LirePng(DepuisUtf8(AReference), reference)) {
    std::fprintf(stderr, "%s : pas de référence %s (capture : %s)\n", ANom.c_str(), AReference.c_str(),
                 capture.c_str());
    return 1;
  }
  if (reference.Width() != ACapture.Width() || reference.Height() != ACapture.Height()) {
    std::fprintf(stderr, "%s : %dx%d au lieu de %dx%d (capture : %s)\n", ANom.c_str(), ACapture.Width(),
                 ACapture.Height(), reference.Width(), reference.Height(), capture.c_str());
    return 1;
  }
  const int seuil = tolerance.Fuzz * 255 / 100;
  TBitmap differences;
  differences.SetSize(ACapture.Width(), ACapture.Height());
  int differents = 0;
  for (int32_t y = 0; y < ACapture.Height(); ++y)
    for (int32_t x = 0; x < ACapture.Width(); ++x) {
      const uint32_t a = ACapture.GetPixel(x, y);
      const uint32_t b = reference.GetPixel(x, y);
      int ecart = 0;
      for (int decalage : {0, 8, 16}) ecart = std::max(ecart, std::abs(Canal(a, decalage) - Canal(b, decalage)));
      if (ecart > seuil) {
        ++differents;
        differences.SetPixel(x, y, 0xFFFF0000u);
      } else {
        uint32_t pale = 0xFF000000u;
        for (int decalage : {0, 8, 16}) pale |= static_cast<uint32_t>(191 + Canal(a, decalage) / 4) << decalage;
        differences.SetPixel(x, y, pale);
      }
    }
  if (differents <= tolerance.Pixels) return 0;
  const std::string diff = ACaptures + "/" + ANom + "-diff.png";
  CaptureEcran::EcrirePng(differences, DepuisUtf8(diff));
  std::fprintf(stderr, "%s : %d pixels différents (au plus %d) ; capture : %s ; différences : %s\n", ANom.c_str(),
               differents, tolerance.Pixels, capture.c_str(), diff.c_str());
  return 1;
}

// What the screens show, set up as the program sets it up.
struct TContexte {
  explicit TContexte(const std::string& ADossier) {
    // The machine's addresses, the same on every machine.
    TFicheParametres::SourceAdressesIPv4 = [] {
      return std::vector<uint32_t>{inet_addr("127.0.0.1"), inet_addr("192.0.2.10")};
    };
    TFicheParametresENT::AdresseIPPoste = [] { return Chaine(u"192.0.2.10"); };
    const std::string fichier = ADossier + "/Serveur.xcfg";
    std::ofstream(fichier, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">"
           "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><ADRESSE>192.168.100.200</ADRESSE>"
           "</PARAMETRESPUBLICATION></ROOT>";
    Persistance = IPtr<IPersistanceParametresApplicatif>(
        new TPersistanceParametresApplicatif(DepuisUtf8(fichier), IPtr<IRecuperateurConfiguration>()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionCacheImages::IID, IPtr<IInterface>(IPtr<TGestionCacheImages>(new TGestionCacheImages())->CommeInterface()));

    Base = NouvelleBaseXiTrvEssai();
    TXiPublicationSurInternet& table = *Base->XiPublicationSurInternet();
    for (const auto& [espace, publie] :
         {std::pair{Espace_Professeur, true}, std::pair{Mobile_Professeur, true}, std::pair{Espace_Eleve, true},
          std::pair{Mobile_Eleve, true}, std::pair{Espace_Parent, false}, std::pair{Mobile_Parent, false}})
      OutilFenetre::CreerEspace(table, espace, publie);
    Service = IPtr<OutilFenetre::TServicePublicationOutil>(new OutilFenetre::TServicePublicationOutil(table));
    Services.RecenserProxy(IServicePublicationSurInternet::IID,
                           static_cast<IServicePublicationSurInternet*>(Service.get()));
    Base->SetServices(&Services);

    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = Persistance;
    contexte.ConnecteAuServeur = [] { return true; };
    Publication = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
    Publication->SetBaseXi(Base.get());
    Publication->AjouterIPAdressePrivilegiee(u"192.168.1.20");
    Publication->AjouterIPAdressePrivilegiee(u"10.0.0.1");
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(Publication.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAdministrationAuthentification::IID,
        IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(new OutilFenetre::TAdministrateurOutil())));

    GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(true);
    ENT = IPtr<TParametresENT>(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
    TypeParamAuthCas cas;
    ENT->GetParamAuthCas(cas);
    cas.ActiverAuth = true;
    cas.UrlServeurCas = u"https://cas.test/cas";
    cas.UrlPublique = u"https://web.test";
    ENT->SetParamAuthCas(cas);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                       IPtr<IGestionParametresENT>(ENT.get()));
  }
  ~TContexte() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    Publication->SetBaseXi(nullptr);
    Base->SetServices(nullptr);
  }

  IPtr<IPersistanceParametresApplicatif> Persistance;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  IPtr<OutilFenetre::TServicePublicationOutil> Service;
  IPtr<TAdminGestionPublicationServeurHttp> Publication;
  IPtr<TParametresENT> ENT;
};

// The screen's window, shown; nil for a name it does not know.
TCustomForm* Montrer(const std::string& AEcran, TFicheServeurHttp& AFiche) {
  AFiche.SetNomBase(u"College.vlm");
  AFiche.Show();
  // Ready, as the link makes it once logged in.
  AFiche.Actualiser();
  if (AEcran == "accueil") return &AFiche;
  if (AEcran == "publication") {
    AFiche.BtnParametresClick();
    return &AFiche;
  }
  if (AEcran == "ent") {
    AFiche.BtnParametresENTClick();
    return &AFiche;
  }
  if (AEcran == "securite") {
    AFiche.BtnParametresSecuriteClick();
    return &AFiche;
  }
  if (AEcran == "options") return AFiche.CmdOptionsDebugClick();
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: CapturesEcransEssai <écran> <référence.png> <dossier> <captures>\n");
    return 2;
  }
  const std::string ecran = argv[1];
  return OutilFenetre::AvecSkins([&](TGestionSkinServeurHttp&) {
    CaptureEcran::FigerAffichage();
    TContexte contexte(argv[3]);
    int resultat = 2;
    {
      TFicheServeurHttp fiche(nullptr);
      TCustomForm* fenetre = Montrer(ecran, fiche);
      if (fenetre == nullptr) {
        std::fprintf(stderr, "CapturesEcransEssai : écran inconnu %s\n", ecran.c_str());
      } else {
        TBitmap capture;
        if (!CaptureEcran::Capturer(*fenetre, std::chrono::seconds(60), capture)) {
          std::fprintf(stderr, "%s : la fenêtre ne s'affiche pas\n", ecran.c_str());
          resultat = 1;
        } else {
          resultat = Comparer(capture, argv[2], "ecran-" + ecran, argv[4]);
        }
        // Closed, the options editor frees itself from the loop.
        if (fenetre != &fiche) fenetre->Close();
        while (TraiterMessagePret()) {
        }
      }
    }
    return resultat;
  });
}
