#include <gtest/gtest.h>

#include <string>

#include "domain/tests/NotesEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

namespace VlmUtilitaireHttpListeServicesTest {

// The marks' small school (class 6A by trimesters, teachers P1 and P2), its
// builders, and the service list asked with the parameters given.
class ListeServices : public ::testing::Test {
 protected:
  ListeServices() : Donnee(Notes.Base.Base), Liste(Notes.Base.Base, &Donnee, nullptr) {}

  std::string Id(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  std::string Classe(uint32_t AClasse) const { return "<Ressource G=\"1\" N=\"" + Id(B().XiClasse(), AClasse) + "\"/>"; }
  std::string Groupe(uint32_t AGroupe) const { return "<Ressource G=\"2\" N=\"" + Id(B().XiGroupe(), AGroupe) + "\"/>"; }
  std::string Professeur(uint32_t AProfesseur) const {
    return "<Professeur N=\"" + Id(B().XiProfesseur(), AProfesseur) + "\"/>";
  }
  std::string Onglet(int AOnglet) const { return "<Onglet G=\"" + std::to_string(AOnglet) + "\"/>"; }
  std::string Periode(uint32_t APeriode, int AGenre) const {
    const std::string n = APeriode == 0 ? "0" : Id(B().XiPeriodeNotation(), APeriode);
    return "<Periode G=\"" + std::to_string(AGenre) + "\" N=\"" + n + "\"/>";
  }
  // The answer "R" of the request "P" (children given) for that user.
  std::string Reponse(TypeGenreEspace AEspace, uint32_t AUtilisateur, const std::string& AEnfants) {
    IXMLDocument reponse = TDocumentXml::Creer();
    IXMLNode racine = reponse.CreerElement(u"R");
    reponse.SetElementDocument(racine);
    IXMLDocument requete = TDocumentXml::Creer();
    requete.ChargerXml(DepuisUtf8("<P>" + AEnfants + "</P>"));
    TypeParametresHttpConsultation consultation;
    consultation.Noeud = racine;
    consultation.NoeudParametres = requete.ElementDocument();
    consultation.GenreEspace = AEspace;
    consultation.NumeroUtilisateur = AUtilisateur;
    consultation.GenreUtilisateur = THttpRessource::GetGenreUtilisateurDEspace(AEspace);
    Liste.UtilitaireListeServices()->AjouterListeServices(consultation);
    return VersUtf8(racine.Xml());
  }

  TBaseXiTrvEssai& B() const { return *Notes.Base.Base; }
  uint32_t SousMatiere(uint32_t AMatiere, const char16_t* ALibelle) {
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = ALibelle;
    return CreerLigne(*B().XiSousMatiere(), sousMatiere);
  }
  void Modifier(uint32_t AService, const std::function<void(TypeService&)>& AModifier) {
    TypeService service;
    B().XiService()->LireArticle(AService, service);
    AModifier(service);
    B().XiService()->ModifierArticle(AService, service);
  }
  // The node a service gets in the list, without its children's nodes.
  std::string Noeud(uint32_t AService, const std::string& AMatiere, const std::string& AClasse,
                    const std::string& AProfesseurs, const std::string& AFils = "") const {
    TypeService service;
    B().XiService()->LireArticle(AService, service);
    const bool sous = service.GenreService == GS_SousMatiere;
    std::string xml = "<Service N=\"" + Id(B().XiService(), AService) + "\" L=\"" + AMatiere + "\"><Matiere G=\"" +
                      (sous ? "31" : "16") + "\" N=\"" +
                      (sous ? Id(B().XiSousMatiere(), service.NumeroMatiere) : Id(B().XiMatiere(), service.NumeroMatiere)) +
                      "\" L=\"" + AMatiere + "\"/>";
    if (service.NumeroClasse != 0)
      xml += "<Classe N=\"" + Id(B().XiClasse(), service.NumeroClasse) + "\" L=\"" + AClasse + "\"/>";
    if (service.NumeroGroupe != 0)
      xml += "<Groupe N=\"" + Id(B().XiGroupe(), service.NumeroGroupe) + "\" L=\"Latin\"/>";
    return xml + AProfesseurs + AFils + "</Service>";
  }
  std::string Prof(uint32_t AProfesseur, const char* ANom) const {
    return "<Professeur N=\"" + Id(B().XiProfesseur(), AProfesseur) + "\" L=\"" + ANom + "\"/>";
  }

  TNotesEssai Notes;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
};

TEST_F(ListeServices, UnSousServiceSousSonPereMemeQuandLePereNEstPasRetenu) {
  const uint32_t maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  const uint32_t francais = Notes.Base.Service(GS_Matiere, Notes.Francais, Notes.C6A, 0, Notes.P2, 0);
  const uint32_t grammaire =
      Notes.Base.Service(GS_SousMatiere, SousMatiere(Notes.Francais, u"GRAMMAIRE"), Notes.C6A, 0, Notes.P1, francais);
  // P1 teaches maths and the grammar of P2's French: the French node is
  // made to hold the grammar, with P2 as its teacher.
  const std::string attendu =
      "<R><Liste>" + Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1")) +
      Noeud(francais, "FRANCAIS", "6A", Prof(Notes.P2, "P2"), Noeud(grammaire, "GRAMMAIRE", "6A", Prof(Notes.P1, "P1"))) +
      "</Liste></R>";
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Classe(Notes.C6A)), attendu);
  // P2 teaches French (and so its sub-subject): maths is not his.
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P2, Professeur(Notes.P2) + Classe(Notes.C6A)),
            "<R><Liste>" +
                Noeud(francais, "FRANCAIS", "6A", Prof(Notes.P2, "P2"),
                      Noeud(grammaire, "GRAMMAIRE", "6A", Prof(Notes.P1, "P1"))) +
                "</Liste></R>");
  // A principal teacher sees every service of his class.
  TypeClasse classe;
  B().XiClasse()->LireArticle(Notes.C6A, classe);
  classe.NumeroProfPrincipal = Notes.P2;
  B().XiClasse()->ModifierArticle(Notes.C6A, classe);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P2, Professeur(Notes.P2) + Classe(Notes.C6A)), attendu);
  // A tab outside the tabs reads as none: the same tree.
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Classe(Notes.C6A) + Onglet(200)), attendu);
  // A "Professeur" who is not the connected user grants nothing, neither
  // his rights nor the connected user's.
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P2, Professeur(Notes.P1) + Classe(Notes.C6A)), "<R><Liste/></R>");
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P2, Classe(Notes.C6A)), "<R><Liste/></R>");
}

TEST_F(ListeServices, UnServiceEnCoEnseignementCompteSesProfesseurs) {
  const uint32_t maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  const uint32_t algebre =
      Notes.Base.Service(GS_SousMatiere, SousMatiere(Notes.Maths, u"ALGEBRE"), Notes.C6A, 0, Notes.P2, maths);
  Modifier(maths, [](TypeService& AService) { AService.EstEnCoEnseignement = true; });
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Classe(Notes.C6A)),
            "<R><Liste>" +
                Noeud(maths, "MATHS", "6A", "<Professeur L=\"2 co-enseignants\"/>",
                      Noeud(algebre, "ALGEBRE", "6A", Prof(Notes.P2, "P2"))) +
                "</Liste></R>");
}

TEST_F(ListeServices, LaGrilleDeCompetencesCommenceParLaLangueChoisie) {
  Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1,
                    Professeur(Notes.P1) + Classe(Notes.C6A) + Onglet(Onglet_Competences_Grille)),
            "<R><Liste><Service N=\"0\" L=\"Langue choisie pour le socle commun\"><Matiere L=\"Langue choisie pour le "
            "socle commun\"/></Service></Liste></R>");
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1,
                    Professeur(Notes.P1) + Classe(Notes.C6A) + Onglet(Onglet_Competences_Releve)),
            "<R><Liste/></R>");
}

TEST_F(ListeServices, LesEvaluationsListentLesServicesDeMatiereDeLaClasseSeule) {
  const uint32_t maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  const uint32_t francais = Notes.Base.Service(GS_Matiere, Notes.Francais, Notes.C6A, 0, Notes.P2, 0);
  Notes.Base.Service(GS_SousMatiere, SousMatiere(Notes.Maths, u"ALGEBRE"), Notes.C6A, 0, Notes.P1, maths);
  const uint32_t latin = Notes.Base.Service(GS_Matiere, Notes.LatinMatiere, 0, Notes.Latin, Notes.P1, 0);
  Notes.Base.Service(GS_Matiere, Notes.LatinMatiere, Notes.C6A, Notes.Latin, Notes.P1, latin);
  const std::string evaluation = Onglet(Onglet_Evaluation);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Classe(Notes.C6A) + evaluation),
            "<R><Liste>" + Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1")) + "</Liste></R>");
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Groupe(Notes.Latin) + evaluation),
            "<R><Liste>" + Noeud(latin, "LATIN", "", Prof(Notes.P1, "P1")) + "</Liste></R>");

  // A staff member sees every service, but those of a class only when he is
  // linked to it.
  TypePersonnel personnel{};
  personnel.Nom = u"CPE";
  const uint32_t cpe = CreerLigne(*B().XiPersonnel(), personnel);
  const std::string parametres = "<Professeur N=\"" + Id(B().XiPersonnel(), cpe) + "\"/>" + Classe(Notes.C6A) + evaluation;
  EXPECT_EQ(Reponse(Espace_Etablissement, cpe, parametres), "<R><Liste/></R>");
  TypeRelationPersonnelRessource lien{};
  lien.NumeroPersonnel = cpe;
  lien.GenreRessource = TypeGenreRessource::Classe;
  lien.NumeroRessource = Notes.C6A;
  CreerLigne(*B().XiRelationPersonnelRessource(), lien);
  EXPECT_EQ(Reponse(Espace_Etablissement, cpe, parametres),
            "<R><Liste>" + Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1")) +
                Noeud(francais, "FRANCAIS", "6A", Prof(Notes.P2, "P2")) + "</Liste></R>");
}

TEST_F(ListeServices, UnGroupeLaisseSesPartiesDeClasseASaClasse) {
  const uint32_t latin = Notes.Base.Service(GS_Matiere, Notes.LatinMatiere, 0, Notes.Latin, Notes.P2, 0);
  Notes.Base.Service(GS_Matiere, Notes.LatinMatiere, Notes.C6A, Notes.Latin, Notes.P2, latin);
  const std::string attendu = "<R><Liste>" + Noeud(latin, "LATIN", "", Prof(Notes.P2, "P2")) + "</Liste></R>";
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P2, Professeur(Notes.P2) + Groupe(Notes.Latin)), attendu);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Groupe(Notes.Latin)), "<R><Liste/></R>");
  // The principal teacher of the class of a class part sees the group's
  // service.
  TypeClasse classe;
  B().XiClasse()->LireArticle(Notes.C6A, classe);
  classe.NumeroProfPrincipal2 = Notes.P1;
  B().XiClasse()->ModifierArticle(Notes.C6A, classe);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, Professeur(Notes.P1) + Groupe(Notes.Latin)), attendu);
}

TEST_F(ListeServices, LaPeriodeFiltreLesServices) {
  const uint32_t maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  const uint32_t francais = Notes.Base.Service(GS_Matiere, Notes.Francais, Notes.C6A, 0, Notes.P1, 0);
  Notes.RelationService(Notes.T2, maths);
  Notes.ModifierRelationService(Notes.T1, francais,
                                [](TypeRelationPeriodeNotationService& ALien) { ALien.PeriodeActive = false; });
  const std::string base = Professeur(Notes.P1) + Classe(Notes.C6A);
  struct Cas {
    const char* nom;
    uint32_t periode;
    int genre;
    bool avecFrancais;
    bool avecMaths;
  };
  const Cas cas[] = {
      {"sans periode", 0, 0, true, true},
      {"toutes les periodes du trimestre", 0, 1, false, true},
      {"le deuxieme trimestre", Notes.T2, 2, false, true},
      {"le premier trimestre, inactif pour le francais", Notes.T1, 2, false, false},
  };
  for (const Cas& c : cas) {
    std::string attendu = "<R><Liste>";
    if (c.avecMaths) attendu += Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1"));
    if (c.avecFrancais) attendu += Noeud(francais, "FRANCAIS", "6A", Prof(Notes.P1, "P1"));
    attendu += "</Liste></R>";
    if (attendu == "<R><Liste></Liste></R>") attendu = "<R><Liste/></R>";
    EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, base + (c.periode != 0 || c.genre != 0 ? Periode(c.periode, c.genre) : "")),
              attendu)
        << c.nom;
  }
  // Every period of a class without marking kind: nothing at all.
  TypeClasse classe;
  B().XiClasse()->LireArticle(Notes.C6A, classe);
  classe.GenreNotation = TypeGenreNotation::Aucun;
  B().XiClasse()->ModifierArticle(Notes.C6A, classe);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, base + Periode(0, 1)), "<R><Liste/></R>");
}

TEST_F(ListeServices, UnServiceRattacheSeMetDansSaCibleSaufSiSesSousServicesSontNotes) {
  const uint32_t maths = Notes.Base.Service(GS_Matiere, Notes.Maths, Notes.C6A, 0, Notes.P1, 0);
  const uint32_t latin = Notes.Base.Service(GS_Matiere, Notes.LatinMatiere, Notes.C6A, 0, Notes.P1, 0);
  Modifier(latin, [&](TypeService& AService) {
    AService.IdentServiceRattachement = B().XiService()->GetIdentDeNumero(maths);
  });
  const uint32_t version =
      Notes.Base.Service(GS_SousMatiere, SousMatiere(Notes.LatinMatiere, u"VERSION"), Notes.C6A, 0, Notes.P1, latin);
  for (const uint32_t service : {maths, latin, version}) Notes.RelationService(Notes.T1, service);
  const std::string parametres = Professeur(Notes.P1) + Classe(Notes.C6A) + Periode(Notes.T1, 2);
  const std::string noeudVersion = Noeud(version, "VERSION", "6A", Prof(Notes.P1, "P1"));
  // The attached service sits in maths' node, and so does its sub-subject,
  // whose parent is attached there.
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, parametres),
            "<R><Liste>" +
                Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1"),
                      Noeud(latin, "LATIN", "6A", Prof(Notes.P1, "P1")) + noeudVersion) +
                "</Liste></R>");
  // A graded sub-subject in the period leaves the attached service out; its
  // sub-subject still shows.
  Notes.Devoir(version, EncodeDate(2025, 10, 20), Notes.T1);
  EXPECT_EQ(Reponse(Espace_Professeur, Notes.P1, parametres),
            "<R><Liste>" + Noeud(maths, "MATHS", "6A", Prof(Notes.P1, "P1"), noeudVersion) + "</Liste></R>");
}

TEST(ListeServicesOnglet, LectureDeLOnglet) {
  struct Cas {
    const char* xml;
    bool lu;
    int onglet;
  };
  const Cas cas[] = {
      {"<P/>", false, 0},
      {"<P><Onglet/></P>", false, 0},
      {"<P><Onglet G=\"45\"/></P>", true, 45},
      {"<P><Onglet G=\"75\"/></P>", true, 75},
      {"<P><Onglet G=\"76\"/></P>", false, 0},
      {"<P><Onglet G=\"-1\"/></P>", false, 0},
      {"<P><Onglet G=\"4x\"/></P>", false, 0},
  };
  for (const Cas& c : cas) {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(DepuisUtf8(c.xml));
    TypeGenreOngletInternet onglet = Onglet_Competences_Grille;
    EXPECT_EQ(VlmUtilitaireHttpListeServices::GetGenreOnglet(TXmlUtilitaireProduit(), onglet,
                                                             document.ElementDocument(), u"Onglet"),
              c.lu)
        << c.xml;
    EXPECT_EQ(static_cast<int>(onglet), c.onglet) << c.xml;
  }
}

}  // namespace VlmUtilitaireHttpListeServicesTest
