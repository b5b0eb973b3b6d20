#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/XmlDonnees.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/tests/GestionPublicationEssai.h"
#include "pages/DeclarationsPages.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/RequeteHttpPageCommune.h"
#include "web/RequeteHttpParametres.h"

namespace RequeteHttpParametresTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Publishes only the spaces the test lists.
class TPublicationEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TPublicationEssai() : TObjetInterfacable(true) {}
  bool EspacePublie(TypeGenreEspace AGenreEspace) override { return Publies.contains(AGenreEspace); }
  Chaine NomPageEspace(TypeGenreEspace AGenreEspace) override { return u"page" + IntToStr(AGenreEspace) + u".html"; }
  std::set<int> Publies;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPublicationEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A school whose grid week starts on Sunday and opens Monday to Friday, with
// Wednesday afternoon free, 8 places a day, a holiday on Tuesday 11
// November 2025, and publication settings for the teachers' and the
// parents' spaces.
class Parametres : public ::testing::Test {
 protected:
  Parametres() : B(0) {
    TParametresGrille& grille = *B->ParametresGrille();
    grille.SetPremierJourSemaine(1);
    TypeDrapeauxJours ouverts{};
    for (int rang = 1; rang <= 5; ++rang) ouverts[rang] = Boolean(true);
    grille.SetJoursOuvres(ouverts);
    for (uint32_t jour = 0; jour < 7; ++jour)
      for (const TypeDemiJournee demi : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
        grille.SetJourLibre(demi, jour, Boolean(false));
    grille.SetJourLibre(TypeDemiJournee::ApresMidi, static_cast<uint32_t>(grille.GetNombreJoursOuvres(3)),
                        Boolean(true));
    TypeJourFerie ferie{};
    ferie.DateDebut = EncodeDate(2025, 11, 11);
    ferie.DateFin = EncodeDate(2025, 11, 11);
    ferie.Libelle = u"Armistice";
    CreerLigne(*B->XiJourFerie(), ferie);

    const uint32_t professeurs = Entree(0, u"Espace", Espace_Professeur, TypeHttpCategorie, u"", true);
    Entree(professeurs, u"Theme", 0, TypeHttpCardinal, u"3", true);
    Entree(professeurs, u"Cache", 0, TypeHttpBoolean, u"1", false);
    const uint32_t parents = Entree(0, u"Espace", Espace_Parent, TypeHttpCategorie, u"", true);
    Entree(parents, u"Theme", 0, TypeHttpCardinal, u"5", true);
    Entree(0, u"Espace", Mobile_Parent, TypeHttpCategorie, u"", true);
    const uint32_t eleves = Entree(0, u"Espace", Espace_Eleve, TypeHttpCategorie, u"", true);
    Entree(eleves, u"Theme", 0, TypeHttpCardinal, u"9", true);
    const uint32_t onglets = Entree(0, u"Onglets", 0, TypeHttpCategorie, u"", true);
    Entree(onglets, u"Couleur", 0, TypeHttpString, u"bleu", true);

    DeclarerPages();
    Registre = std::make_unique<TGestionnaireRequetesHttp>(B.Base, nullptr, false);
    B->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), Registre.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
  }
  ~Parametres() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    B->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), nullptr);
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  }

  uint32_t Entree(uint32_t APere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType,
                  const char16_t* AValeur, bool APublie) {
    TypePublicationSurInternet e{};
    e.IdentPere = APere;
    e.Nom = ANom;
    e.Indice = AIndice;
    e.TypeVariable = AType;
    e.Valeur = AValeur;
    e.Publie = Boolean(APublie);
    TXiPublicationSurInternet& table = *B->XiPublicationSurInternet();
    return table.GetIdentDeNumero(CreerLigne(table, e));
  }

  // The answer to a request "<FonctionParametres>ARequete</FonctionParametres>".
  IXMLNode Repondre(const std::string& ARequete, TypeGenreEspace& AEspace) {
    Requete =
        TXmlDonnees::Creer(DepuisUtf8("<FonctionParametres>" + ARequete + "</FonctionParametres>"), Chaine(), true);
    Reponse = TXmlDonnees::Creer(Chaine(), Chaine(), true);
    const IXMLNode racine = TXmlDonnees::CreerRacine(Reponse, u"FonctionParametresReponse");
    TRequeteHttpParametres* parametres = Registre->GetRequeteParametres();
    EXPECT_NE(parametres, nullptr);
    if (parametres) parametres->Traiter(racine, Requete.ElementDocument(), AEspace);
    return racine;
  }

  static std::string Texte(const IXMLNode& ARacine, const char16_t* AChemin) {
    const IXMLNode noeud = ARacine.SelectionnerNoeud(AChemin);
    return noeud ? U8(noeud.Texte()) : std::string("<absent>");
  }
  static size_t Nombre(const IXMLNode& ARacine, const char16_t* AChemin) {
    return ARacine.SelectionnerNoeuds(AChemin).size();
  }

  TBaseCouranteEssai B;
  IPtr<TPublicationEssai> Publication{new TPublicationEssai};
  std::unique_ptr<TGestionnaireRequetesHttp> Registre;
  IXMLDocument Requete, Reponse;
};

}  // namespace

TEST_F(Parametres, ReglagesGeneraux) {
  TypeGenreEspace espace = Espace_Commun;
  const IXMLNode r = Repondre("<Espace G=\"1\"/>", espace);
  EXPECT_EQ(espace, Espace_Professeur);
  const uint32_t places = B->ParametresGrille()->GetPlacesParJour();
  ASSERT_GT(places, 0u);
  EXPECT_EQ(Texte(r, u"General/PlacesParJour"), std::to_string(places));
  // One more hour than the places of a day, numbered from 0.
  const std::vector<IXMLNode> heures = r.SelectionnerNoeuds(u"General/ListeHeures/Heure");
  ASSERT_EQ(heures.size(), places + 1);
  for (size_t i = 0; i < heures.size(); ++i) {
    Chaine genre;
    ASSERT_TRUE(heures[i].LireAttribut(u"G", genre));
    EXPECT_EQ(U8(genre), std::to_string(i));
  }
  // Monday first, although the grid week starts on Sunday.
  EXPECT_EQ(Texte(r, u"General/JoursOuvres"), "1111100");
  const std::vector<IXMLNode> demiJournees = r.SelectionnerNoeuds(u"General/DemiJourneesOuvrees");
  ASSERT_EQ(demiJournees.size(), 2u);
  EXPECT_EQ(U8(demiJournees[0].Texte()), "1111100");
  EXPECT_EQ(U8(demiJournees[1].Texte()), "1101100");
  // 364 days from the first Monday, 1 September 2025: the 71st is 11 November.
  const std::string feries = Texte(r, u"General/JoursFeries");
  ASSERT_EQ(feries.size(), 364u);
  EXPECT_EQ(feries.find('1'), 71u);
  EXPECT_EQ(feries.rfind('1'), 71u);
  EXPECT_EQ(Texte(r, u"General/PremierLundi"), "01/09/2025");
  EXPECT_EQ(Nombre(r, u"General/TailleMaxAppreciation"), 7u);
  EXPECT_EQ(Texte(r, u"General/Police"), "arial,helvetica,sans-serif");
  EXPECT_EQ(Texte(r, u"General/TaillePolice"), "11");
  EXPECT_EQ(Texte(r, u"General/AvecChoixConnexion"), "true");
  EXPECT_EQ(Texte(r, u"General/UrlInstallClient"), "InstViramelClient2100015.exe");
  EXPECT_EQ(Nombre(r, u"AvecDebug"), 0u);
  EXPECT_EQ(Texte(r, u"FenetreDebug"), "0");
  // The tabs' published settings under "Onglets".
  EXPECT_EQ(Texte(r, u"Onglets/Couleur"), "bleu");
  EXPECT_EQ(Nombre(r, u"General/Version"), 1u);
}

TEST_F(Parametres, ReglagesDeLEspace) {
  Publication->Publies = {Mobile_Professeur};
  GOptionsApplicationServeurHttp.Debug = true;
  TypeGenreEspace espace = Espace_Commun;
  // Teachers: the space's published settings straight under the root.
  IXMLNode r = Repondre("<Espace G=\"1\"/>", espace);
  EXPECT_EQ(Texte(r, u"Theme"), "3");
  EXPECT_EQ(Nombre(r, u"Cache"), 0u);
  EXPECT_EQ(Nombre(r, u"Espace"), 0u);
  EXPECT_EQ(Texte(r, u"Nom"), "Espace Professeurs");
  EXPECT_EQ(Texte(r, u"AvecEspaceMobile"), "true");
  EXPECT_EQ(Texte(r, u"AvecDebug"), "true");
  EXPECT_EQ(Texte(r, u"General/UrlManuelEnseignant").rfind("http", 0), 0u);
  // Parents: under "Espace" G="2"; their mobile space is not published.
  r = Repondre("<Espace G=\"2\"/>", espace);
  EXPECT_EQ(espace, Espace_Parent);
  EXPECT_EQ(Texte(r, u"Espace[@G='2']/Theme"), "5");
  EXPECT_EQ(Nombre(r, u"Theme"), 0u);
  EXPECT_EQ(Texte(r, u"AvecEspaceMobile"), "false");
  EXPECT_EQ(Nombre(r, u"General/UrlInstallClient"), 0u);
  EXPECT_EQ(Nombre(r, u"General/UrlManuelEnseignant"), 0u);
  EXPECT_EQ(Texte(r, u"General/AvecChoixConnexion"), "false");
  // The parents' mobile space: the desktop space's title and theme.
  r = Repondre("<Espace G=\"7\"/>", espace);
  EXPECT_EQ(espace, Mobile_Parent);
  EXPECT_EQ(Texte(r, u"Nom"), "Espace Parents");
  EXPECT_EQ(Texte(r, u"Espace[@G='7']/Theme"), "5");
  EXPECT_EQ(Nombre(r, u"AvecEspaceMobile"), 0u);
  // No space, or one out of range: the common space.
  for (const char* requete : {"", "<Espace G=\"14\"/>", "<Espace G=\"-1\"/>", "<Espace/>"}) {
    espace = Espace_Professeur;
    r = Repondre(requete, espace);
    EXPECT_EQ(espace, Espace_Commun) << requete;
    EXPECT_EQ(Texte(r, u"Nom"), "") << requete;
    EXPECT_EQ(Texte(r, u"AvecEspaceMobile"), "false") << requete;
    EXPECT_EQ(Nombre(r, u"Espace"), 0u) << requete;
  }
}

TEST_F(Parametres, PageCommune) {
  Objet_SessionPageCommune page;
  const auto repondre = [&](const std::set<int>& APublies) {
    Publication->Publies = APublies;
    const Chaine reponse = page.RenvoyerPageCommune(CrypterSelonGenreCryptage(u"<PageCommune/>", Chaine(), false, 3));
    EXPECT_EQ(reponse, page.Buffer);
    EXPECT_EQ(reponse.substr(0, 3), u"1__");
    const size_t separateur = reponse.find(u"&&");
    EXPECT_NE(separateur, Chaine::npos);
    // The order number as the browser reads it: the text before "__".
    const Chaine ordre = DecrypterSelonGenreCryptage(reponse.substr(3, separateur - 3), Chaine(), false, 1);
    EXPECT_EQ(ordre.substr(0, ordre.find(u"__")), u"0");
    const Chaine xml = DecrypterSelonGenreCryptage(reponse.substr(separateur + 2), Chaine(), false, 3);
    Reponse = TXmlDonnees::Creer(xml, Chaine(), true);
    return Reponse.ElementDocument();
  };
  IXMLNode r = repondre({Espace_Eleve});
  EXPECT_EQ(U8(r.NomNoeud()), "PageCommuneReponse");
  EXPECT_EQ(Texte(r, u"AnneeScolaire").rfind("Année scolaire : ", 0), 0u);
  std::vector<IXMLNode> boutons = r.SelectionnerNoeuds(u"BoutonEspace");
  ASSERT_EQ(boutons.size(), 1u);
  EXPECT_EQ(Texte(boutons[0], u"Url"), "page3.html");
  EXPECT_EQ(Texte(boutons[0], u"Theme"), "9");
  Chaine libelle;
  boutons[0].LireAttribut(u"L", libelle);
  EXPECT_EQ(U8(libelle), "Espace Élèves");

  // The buttons' order, whatever the kinds' numbers: teachers, staff,
  // parents, pupils, companies, academy.
  r = repondre({Espace_Academie, Espace_Eleve, Espace_Parent, Espace_Etablissement, Espace_Professeur,
                Espace_Entreprise, Mobile_Eleve});
  boutons = r.SelectionnerNoeuds(u"BoutonEspace");
  std::vector<std::string> pages;
  for (const IXMLNode& bouton : boutons) pages.push_back(Texte(bouton, u"Url"));
  EXPECT_EQ(pages, (std::vector<std::string>{"page1.html", "page13.html", "page2.html", "page3.html", "page4.html",
                                             "page5.html"}));

  // A parameter that does not decipher is served all the same.
  Publication->Publies = {};
  const Chaine reponse = page.RenvoyerPageCommune(u"n'importe quoi");
  EXPECT_EQ(reponse.substr(0, 3), u"1__");
}

}  // namespace RequeteHttpParametresTest
