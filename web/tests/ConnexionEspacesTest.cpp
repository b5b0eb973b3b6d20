// The login through the session table, in-process, as a browser makes it:
// the frames, the order numbers and the ciphers of the wire around the real
// user side of the sessions, over the small school of the login.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "http/BlackListServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "shell/OptionsProduits.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "web/tests/NavigateurSessionsEssai.h"

namespace ConnexionEspacesTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

using TNavigateur = TNavigateurSessionsEssai;

const Chaine kPresence = u"<SaisiePresence><_Signature_><Onglet G=\"16\"/></_Signature_></SaisiePresence>";

}  // namespace

// With an inactivity limit of 5 seconds, a browser idle 6 seconds finds its
// session gone, and the end of the teacher's session is told (the
// "Connexions" line is written from the same end); the same after a
// disconnection. The next call of such a session is refused by the secured
// path's check, which asks the slot whether it may be released before
// anything is routed: error 11. Only a call handed to the table without
// that check reaches the ended session itself, which answers error 18.
TEST(ConnexionEspaces, ExpirationEtDeconnexion) {
  const TDateTime debut = EncodeDate(2025, 10, 15) + EncodeTime(9, 0, 0, 0);
  const int32_t ancienneLimite = GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes;
  GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes = 5;
  {
    TEcoleConnexionEssai ecole;
    // The school fixes the clock to its day; within two minutes of the
    // table's last sweep an idle session is still in its slot.
    FixerHorloge(debut);
    TFabriqueSessionUtilisateurXML fabrique([&ecole]() { return ecole.Registre(); });
    Objet_AnalyseRequeteXML table(&fabrique);
    struct TFin {
      TypeGenreEspace Espace;
      uint32_t Utilisateur;
    };
    std::vector<TFin> fins;
    table.AffecterLeLogDeconnexionEvenement([&](Objet_SessionXML& ASession, TDateTime, uint32_t,
                                                TypeGenreEspace AEspace, uint32_t AUtilisateur, TDateTime) {
      if (ASession.SessionUtilisateur()) {
        EXPECT_EQ(ASession.SessionUtilisateur()->IdentAccesUtilisateur(),
                  ecole.B->XiProfesseur()->GetIdentDeNumero(ecole.Professeur));
      }
      fins.push_back({AEspace, AUtilisateur});
    });

    TNavigateur inactif{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    const Chaine reponse = inactif.Connecter(Espace_Professeur, u"DUPONT", u"SECRET12");
    ASSERT_EQ(inactif.Cle.size(), 16u) << U8(reponse);
    EXPECT_NE(inactif.Poster(u"SaisiePresence", kPresence).find(u"<SaisiePresenceReponse"), Chaine::npos);
    EXPECT_EQ(inactif.Erreur, HttpErreurRequete_Aucune);
    FixerHorloge(debut + 6.0 / 86400.0);
    EXPECT_TRUE(inactif.Poster(u"SaisiePresence", kPresence).empty());
    EXPECT_EQ(static_cast<int>(inactif.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_2));
    ASSERT_EQ(fins.size(), 1u);
    EXPECT_EQ(fins[0].Espace, Espace_Professeur);
    EXPECT_EQ(fins[0].Utilisateur, ecole.Professeur);
    // Its slot is free now: a call handed to the table finds none.
    inactif.Appeler(u"SaisiePresence", kPresence);
    EXPECT_EQ(static_cast<int>(inactif.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_1));

    const auto deconnecter = [](TNavigateur& ANavigateur) {
      ANavigateur.Connecter(Espace_Professeur, u"dupont", u"Secret12");
      ASSERT_EQ(ANavigateur.Cle.size(), 16u);
      ANavigateur.Poster(u"SaisieDeconnexion",
                         u"<SaisieDeconnexion><_Signature_><Onglet G=\"0\"/></_Signature_></SaisieDeconnexion>");
      EXPECT_EQ(ANavigateur.Erreur, HttpErreurRequete_Aucune);
    };
    TNavigateur partant{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    deconnecter(partant);
    partant.Poster(u"SaisiePresence", kPresence);
    EXPECT_EQ(static_cast<int>(partant.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_2));
    EXPECT_EQ(fins.size(), 2u);

    // Without the entry's check, the ended session answers its own refusal:
    // the browser's order number and parameter, enciphered with the session
    // key, do not decipher with the empty key.
    TNavigateur direct{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    deconnecter(direct);
    EXPECT_TRUE(direct.Appeler(u"SaisiePresence", kPresence).empty());
    EXPECT_EQ(static_cast<int>(direct.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_9));
    EXPECT_EQ(fins.size(), 3u);
  }
  GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes = ancienneLimite;
  FixerHorloge(EncodeDate(2025, 10, 15));
}

// The progression folders' service of the base's services list, standing
// for the main server's: subjects for some levels, a failure for one.
class TServiceProgrammesEssai : public TObjetInterfacable, public IServiceDossierProgression {
 public:
  TServiceProgrammesEssai() : TObjetInterfacable(true) {}
  TStringMatiereProgrammeDynArray ListeMatieres(uint32_t ANumeroNiveau) override {
    Appels.push_back(ANumeroNiveau);
    if (ANumeroNiveau == Panne) throw Exception(u"Programmes illisibles");
    const auto programmes = Programmes.find(ANumeroNiveau);
    return programmes != Programmes.end() ? programmes->second : TStringMatiereProgrammeDynArray();
  }
  std::map<uint32_t, TStringMatiereProgrammeDynArray> Programmes;
  uint32_t Panne = 0;
  std::vector<uint32_t> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProgrammesEssai, IServiceDossierProgression>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// "Subject=title|..." of each "N" node of the list, in order.
std::vector<std::string> ProgrammesNiveaux(const Chaine& AReponse) {
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(AReponse);
  std::vector<std::string> niveaux;
  for (const TNoeudXml& niveau : document.Noeud().SelectionnerNoeuds(u"//ListeProgrammesNiveaux/N")) {
    std::string texte;
    for (const TNoeudXml& matiere : niveau.SelectionnerNoeuds(u"M")) {
      Chaine libelle;
      matiere.LireAttribut(u"L", libelle);
      texte += (texte.empty() ? "" : "|") + U8(libelle) + "=" + U8(matiere.SelectionnerNoeud(u"T").Texte());
    }
    niveaux.push_back(texte);
  }
  return niveaux;
}

// A teacher whose space publishes the progressions' tab gets, at login, the
// programmes of each level that has some, asked of the progression folders'
// service of the base's services list once, at the first login; a level
// whose call fails, and a level without programmes, get no node.
TEST(ConnexionEspaces, ProgrammesDesNiveauxDuServiceDeLaBase) {
  TListeProxiesServicesInvocables services;
  IPtr<TServiceProgrammesEssai> service(new TServiceProgrammesEssai());
  services.RecenserProxy(IServiceDossierProgression::IID, service->CommeInterface());
  TEcoleConnexionEssai ecole;
  const uint32_t sixieme = ecole.B.Niveau(u"6ème");
  const uint32_t cinquieme = ecole.B.Niveau(u"5ème");
  const uint32_t quatrieme = ecole.B.Niveau(u"4ème");
  const uint32_t troisieme = ecole.B.Niveau(u"3ème");
  service->Programmes[sixieme] = {{u"Mathématiques", u"Mathématiques, cycle 3"}, {u"Français", u"Français, cycle 3"}};
  service->Programmes[troisieme] = {{u"Physique-chimie", u"Physique-chimie, cycle 4"}};
  service->Panne = cinquieme;
  ecole.B->SetServices(&services);
  {
    TFabriqueSessionUtilisateurXML fabrique([&ecole]() { return ecole.Registre(); });
    Objet_AnalyseRequeteXML table(&fabrique);
    for (int fois = 0; fois < 2; ++fois) {
      TNavigateur professeur{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
      const Chaine reponse = professeur.Connecter(Espace_Professeur, u"dupont", u"Secret12");
      ASSERT_EQ(professeur.Cle.size(), 16u) << U8(reponse);
      EXPECT_EQ(ProgrammesNiveaux(reponse),
                (std::vector<std::string>{"Mathématiques=Mathématiques, cycle 3|Français=Français, cycle 3",
                                          "Physique-chimie=Physique-chimie, cycle 4"}))
          << U8(reponse);
    }
    // Every level asked once, at the first login only.
    std::vector<uint32_t> appels = service->Appels;
    std::sort(appels.begin(), appels.end());
    TDynArray<uint32_t> numeros;
    ecole.B->XiNiveau()->GetNumerosArticles(numeros);
    std::vector<uint32_t> niveaux(numeros.begin(), numeros.end());
    std::sort(niveaux.begin(), niveaux.end());
    EXPECT_EQ(appels, niveaux);
    for (const uint32_t niveau : {sixieme, cinquieme, quatrieme, troisieme})
      EXPECT_TRUE(std::binary_search(niveaux.begin(), niveaux.end(), niveau));
  }
  ecole.B->SetServices(nullptr);
}

}  // namespace ConnexionEspacesTest
