// The teachers' space on the real path: the simulated main server serves a
// generated base with the program's local services (--services-base), the
// client's copy of that base stands as the published base with the main
// server's proxies, and ESSAI.PROF logs in through the user side of a
// session as a browser does. His login lists the 6ème's programmes that the
// program's progression-folders service reads on the server ("Programmes.xml"
// beside it); his 13:00 entry of week 11 copied to week 12 through the
// published base's proxy runs there by idents, its rows come back before the
// reply, and his lesson-book page of week 12 shows the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/VlmGlobales.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "http/BlackListServeurHttp.h"
#include "link/ProxiesBaseCliente.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "shell/OptionsProduits.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Niveau.h"
#include "tables/reference/Type_GenreOngletInternet.h"
#include "tables/teaching/TableTrv_CahierDeTexte.h"
#include "tables/teaching/TableTrv_ContenuDeCours.h"
#include "tables/teaching/TableTrv_Cours.h"
#include "tables/teaching/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/teaching/TableTrv_RelationCoursRessource.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"

namespace CahierDeTexteEspaceServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;

class CahierDeTexteEspaceServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FCopies.Ouvrir(5, true);
    if (HasFatalFailure()) return;
    FBase = FCopies.Base;
    // The published base's list, as the web server's base instanciator
    // gives it.
    FListe = new TProxiesServicesDistantsServeurHttpVLM(FCopies.Connexion.Interlocuteur.get(), FBase, FCopies.NetBase);
    FCopies.NetBase->SetProxiesClients(FListe);
    AppelerSurLaBase([&] { FRegistre = std::make_unique<TGestionnaireRequetesHttp>(FBase, nullptr, false); });
    FBase->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), FRegistre.get());
  }
  void TearDown() override {
    FSession.reset();
    if (FBase != nullptr && FRegistre) FBase->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), nullptr);
    FRegistre.reset();
    FCopies.Fermer();
  }

  // AAction with the clock in the fixture week, the web server's default
  // options (row numbers in clear) and the product state of the base loaded
  // then; all given back afterwards.
  void AppelerSurLaBase(const std::function<void()>& AAction) {
    const TypeOptionsApplicationServeurHttp options = GOptionsApplicationServeurHttp;
    FixerHorloge(PagesEssai::InstantEssai());
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
    GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = false;
    VlmGlobales::Etat() = TypeEtatVlm();
    VlmGlobales::SurInitialisationBase(0);
    AAction();
    VlmGlobales::Etat() = TypeEtatVlm();
    GOptionsApplicationServeurHttp = options;
    LibererHorloge();
  }

  // One call of the session: the answer parsed ("Chrono" left in), nil when
  // empty.
  IXMLDocument Executer(const Chaine& AFonction, const Chaine& AXml) {
    Chaine texte;
    AppelerSurLaBase([&] {
      typeEvenementAccesSurSite evenement = E_A_AccesSurPagePublique;
      TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
      FSession->Execute(
          evenement, AFonction, texte, [](const Chaine& AChemin, uint32_t) { return AChemin; }, erreur, Chaine(), false,
          Chaine(), AXml);
    });
    if (texte.empty()) return IXMLDocument();
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(texte);
    return document;
  }

  // ESSAI.PROF logged in to the teachers' space as a browser does: the
  // space's parameters, the identification with his login, then the
  // challenge deciphered with his password lower-cased (its odd positions
  // before "__") and sent back enciphered. The authentication's answer.
  IXMLDocument ConnecterProfesseur() {
    const GenerateurBaseScolaire::TCompteEssai* compte = nullptr;
    for (const GenerateurBaseScolaire::TCompteEssai& c : GenerateurBaseScolaire::ComptesEssai())
      if (Chaine(c.Login) == u"ESSAI.PROF") compte = &c;
    if (compte == nullptr) return IXMLDocument();
    TGestionnaireRequetesHttp* registre = FRegistre.get();
    FSession = std::make_unique<Objet_SessionutilisateurXML>(u"12", u"CleDeSession1234", u"ChallengeABCDEFG",
                                                             [registre]() { return registre; });
    Executer(u"FonctionParametres",
             u"<FonctionParametres><Espace G=\"" + IntToStr(Espace_Professeur) + u"\"/></FonctionParametres>");
    const IXMLDocument identification =
        Executer(u"Identification",
                 u"<Identification><Identifiant T=\"3\">" + Chaine(compte->Login) + u"</Identifiant></Identification>");
    Chaine crypte;
    if (identification) {
      const IXMLNode challenge = identification.ElementDocument().SelectionnerNoeud(u"Challenge");
      if (challenge) challenge.LireAttribut(u"L", crypte);
    }
    const Chaine cle = AnsiLowerCase(Chaine(compte->MotDePasse));
    const Chaine texte = TCryptageInternet::TryFluxDecrypteString(crypte, cle);
    const Chaine avant = texte.substr(0, texte.find(u"__"));
    Chaine challenge;
    for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
    return Executer(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                             TCryptageInternet::FluxCrypteString(challenge, cle) +
                                             u"</Challenge></Authentification>");
  }

  // ESSAI.PROF's week-11 entry whose first content is "La fable": the 13:00
  // lesson.
  uint32_t EntreeDeTreizeHeures() const {
    TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte();
    TDynArray<uint32_t> numeros;
    cahiers.GetNumerosArticles(numeros);
    TypeDomaine semaine11;
    semaine11.Inclure(11);
    for (const uint32_t numero : numeros) {
      TypeCahierDeTexte cahier;
      cahiers.LireArticle(numero, cahier);
      if (!(cahier.Domaine == semaine11)) continue;
      const uint32_t contenu = FBase->XiRelationCahierDeTexteElement()->NumeroPremierContenu(numero);
      TypeContenuDeCours ligne;
      if (contenu != 0 && FBase->XiContenuDeCours()->TryLireArticle(contenu, ligne) && ligne.Titre == u"La fable")
        return numero;
    }
    return 0;
  }

  // The titles of the contents of an entry, in link order.
  TLignes TitresContenus(uint32_t ACahier) const {
    TLignes titres;
    for (const uint32_t contenu :
         FBase->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours)) {
      TypeContenuDeCours ligne;
      FBase->XiContenuDeCours()->LireArticle(contenu, ligne);
      titres.push_back(VersUtf8(ligne.Titre));
    }
    return titres;
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  TBaseXiVlm* FBase = nullptr;
  TListeProxiesServicesInvocables* FListe = nullptr;
  std::unique_ptr<TGestionnaireRequetesHttp> FRegistre;
  std::unique_ptr<Objet_SessionutilisateurXML> FSession;
};

// The login's answer lists, under the 6ème, the programmes the server's
// progression-folders service read from its file, asked once per level.
TEST_F(CahierDeTexteEspaceServeurSimule, LaConnexionListeLesProgrammesDeLaSixieme) {
  FCopies.LignesServeur();
  const IXMLDocument reponse = ConnecterProfesseur();
  ASSERT_TRUE(reponse);
  ASSERT_TRUE(FSession->EstAuthentifie()) << VersUtf8(reponse.ElementDocument().Xml());
  TLignes niveaux, titresSixieme;
  for (const IXMLNode& niveau : reponse.ElementDocument().SelectionnerNoeuds(u"//ListeProgrammesNiveaux/N")) {
    Chaine libelle;
    niveau.LireAttribut(u"L", libelle);
    niveaux.push_back(VersUtf8(libelle));
    if (libelle != u"6ème") continue;
    for (const IXMLNode& matiere : niveau.SelectionnerNoeuds(u"M")) {
      Chaine matiereLibelle;
      matiere.LireAttribut(u"L", matiereLibelle);
      const IXMLNode titre = matiere.SelectionnerNoeud(u"T");
      titresSixieme.push_back(VersUtf8(matiereLibelle) + "=" + VersUtf8(titre ? titre.Texte() : Chaine()));
    }
  }
  EXPECT_NE(std::find(niveaux.begin(), niveaux.end(), "6ème"), niveaux.end())
      << VersUtf8(reponse.ElementDocument().Xml());
  EXPECT_EQ(titresSixieme, (TLignes{"Mathématiques=Mathématiques, cycle 3", "Français=Français, cycle 3"}));
  // The program's own service ran on the server, over each level by its
  // ident (the stand-in it replaces would add the count to each line).
  const TLignes serveur = FCopies.LignesServeur();
  TDynArray<uint32_t> numeros;
  FBase->XiNiveau()->GetNumerosArticles(numeros);
  TLignes attendues;
  for (const uint32_t numero : numeros)
    attendues.push_back("SERVICE IServiceDossierProgression.ListeMatieres " +
                        std::to_string(FBase->XiNiveau()->GetIdentDeNumero(numero)));
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceDossierProgression."), attendues) << ::testing::PrintToString(serveur);
}

// The copy of the week-11 entry onto week 12 through the published base's
// proxy runs on the server by idents; its rows come back before the reply;
// the teacher's lesson-book page of week 12 then shows it.
TEST_F(CahierDeTexteEspaceServeurSimule, CopieDeLaSemaine11VueSurLaPageDeLaSemaine12) {
  const uint32_t source = EntreeDeTreizeHeures();
  ASSERT_NE(source, 0u);
  TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte();
  TypeCahierDeTexte lu;
  cahiers.LireArticle(source, lu);
  TypeDomaine semaine12;
  semaine12.Inclure(12);
  ASSERT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), 0u);
  const uint32_t classe = FBase->XiRelationCoursRessource()->PremiereClasseDeCours(lu.NumeroCours);
  ASSERT_NE(classe, 0u);
  const Chaine requeteSemaine12 =
      u"<PageCahierDeTexte><_Signature_><Onglet G=\"" + UIntToStr(Onglet_CahierDeTexte) +
      u"\"/></_Signature_><Ressource G=\"1\" N=\"" + UIntToStr(FBase->XiClasse()->GetIdentDeNumero(classe)) +
      u"\"/><DateDebut T=\"7\">17/11/2025</DateDebut><DateFin T=\"7\">23/11/2025</DateFin></PageCahierDeTexte>";
  ASSERT_TRUE(ConnecterProfesseur());
  ASSERT_TRUE(FSession->EstAuthentifie());
  // The entries the page of week 12 shows, each as its ident and its
  // contents' idents.
  const auto entreesDeLaPage = [&] {
    TLignes entrees;
    const IXMLDocument page = Executer(u"PageCahierDeTexte", requeteSemaine12);
    if (!page) return entrees;
    for (const IXMLNode& entree : page.ElementDocument().SelectionnerNoeuds(u"ListeCahierDeTextes/CahierDeTextes")) {
      Chaine texte;
      entree.LireAttribut(u"N", texte);
      for (const IXMLNode& contenu : entree.SelectionnerNoeuds(u"Contenus/ContenuDeCours")) {
        Chaine n;
        contenu.LireAttribut(u"N", n);
        texte += u" " + n;
      }
      entrees.push_back(VersUtf8(texte));
    }
    return entrees;
  };
  const TLignes avant = entreesDeLaPage();
  FCopies.LignesServeur();

  uint32_t copie = 0;
  ServicesInvocables::Service<IServiceCahierDeTexte>(FListe)->CopierSurCoursEtDomaine(source, lu.NumeroCours, semaine12,
                                                                                      false, true, true, copie);
  ASSERT_NE(copie, 0u);
  const TLignes serveur = FCopies.LignesServeur();
  // By idents on the server; the new entry announced back ("MA") before the
  // reply, the same row here.
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceCahierDeTexte."),
            TLignes{"SERVICE IServiceCahierDeTexte.CopierSurCoursEtDomaine " +
                    std::to_string(cahiers.GetIdentDeNumero(source)) + " " +
                    std::to_string(FBase->XiCours()->GetIdentDeNumero(lu.NumeroCours))});
  // The entries' stored table is named alike on both sides.
  std::string table;
  for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
    if (FCopies.NetBase->GetNetXi(i)->GetXi() == &cahiers) table = VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
  ASSERT_FALSE(table.empty());
  const std::string annonce = " MA:" + table + ":0:" + std::to_string(cahiers.GetIdentDeNumero(copie));
  bool annoncee = false;
  for (const std::string& ligne : Debutant(serveur, "NOTIFICATION MA:"))
    for (size_t p = ligne.find(annonce); p != std::string::npos; p = ligne.find(annonce, p + 1))
      annoncee = annoncee || p + annonce.size() == ligne.size() || ligne[p + annonce.size()] == ' ';
  EXPECT_TRUE(annoncee) << ::testing::PrintToString(serveur);
  EXPECT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), copie);
  EXPECT_EQ(TitresContenus(copie), TitresContenus(source));

  // The page of week 12 shows the copy with its contents, besides what it
  // showed before.
  std::string attendue = std::to_string(cahiers.GetIdentDeNumero(copie));
  for (const uint32_t contenu :
       FBase->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(copie, tGECDT_ContenuDeCours))
    attendue += " " + std::to_string(FBase->XiContenuDeCours()->GetIdentDeNumero(contenu));
  TLignes apres = entreesDeLaPage();
  const auto p = std::find(apres.begin(), apres.end(), attendue);
  ASSERT_TRUE(p != apres.end()) << attendue << " in " << ::testing::PrintToString(apres);
  apres.erase(p);
  EXPECT_EQ(apres, avant);
}

}  // namespace CahierDeTexteEspaceServeurSimuleTest
