#include <gtest/gtest.h>

#include <string>

#include "domain/tests/AbsencesEssai.h"
#include "foundation/Interface.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpEquipePedagogique.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "web/VlmXmlDonnee.h"

namespace VlmRequeteHttpEquipePedagogiqueTest {

using AbsencesEssai::Semaines;
using TGenre = TypeGenreRessource;

// The teaching team of a pupil of class 6A and of its group Latin:
//  - DUPONT teaches the class's maths course, is its principal teacher,
//    accepts parents' messages without an e-mail address, and has the maths
//    service of the class with its sub-service "Algèbre" (listed sub-service
//    first), and a service attached to both the class and the group;
//  - DURAND teaches the class's course but has no service and refuses
//    parents' messages;
//  - MOREAU teaches the group's course with a group service, and a service
//    of a group the pupil is not in.
constexpr uint32_t cIdentMaths = 90001;

class EquipePedagogique : public ::testing::Test {
 protected:
  EquipePedagogique()
      : Donnee(Ecole.B.Base),
        Liste(Ecole.B.Base, &Donnee, nullptr),
        Requete(new TRequeteHttpEquipePedagogique(Ecole.B.Base, &Liste, &Donnee)),
        Garde(static_cast<IConteneurHttp*>(Requete)),
        Document(TDocumentXml::Creer()),
        Reponse(Document.CreerElement(u"R")),
        Parametres(Document.CreerElement(u"P")) {
    Document.SetElementDocument(Reponse);
    Dupont = Professeur(u"DUPONT", true);
    Durand = Professeur(u"DURAND", false);
    Moreau = Professeur(u"MOREAU", true);
    Classe = Ecole.B.Classe(u"6A", 0, Dupont);
    Groupe = Ecole.B.Groupe(u"Latin");
    const uint32_t autreGroupe = Ecole.B.Groupe(u"Grec");
    Eleve = Ecole.B.Eleve(u"MARTIN");
    Ecole.B.Appartenance(TGenre::Classe, Classe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    Ecole.B.Appartenance(TGenre::Groupe, Groupe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    const uint32_t maths = Ecole.Matiere(u"Mathématiques");
    const uint32_t latin = Ecole.Matiere(u"Latin");
    const uint32_t cours = Ecole.Cours(maths, 2, 2, Semaines(1, 44));
    Ecole.Lien(cours, TGenre::Classe, Classe);
    Ecole.Lien(cours, TGenre::Professeur, Dupont);
    Ecole.Lien(cours, TGenre::Professeur, Durand);
    const uint32_t coursLatin = Ecole.Cours(latin, 12, 1, Semaines(1, 44));
    Ecole.Lien(coursLatin, TGenre::Groupe, Groupe);
    Ecole.Lien(coursLatin, TGenre::Professeur, Moreau);

    TypeSousMatiere algebre{};
    algebre.NumeroMatiereMere = maths;
    algebre.Libelle = u"Algèbre";
    const uint32_t sousMatiere = CreerLigne(*Ecole.B->XiSousMatiere(), algebre);
    // The sub-service is made first, naming the ident its parent will have.
    Service(GS_SousMatiere, sousMatiere, Classe, 0, Dupont, cIdentMaths, 2, cIdentMaths - 1);
    Service(GS_Matiere, maths, Classe, 0, Dupont, 0, 4, cIdentMaths);
    Service(GS_Matiere, maths, Classe, Groupe, Dupont, 0, 1);
    Service(GS_Matiere, latin, 0, Groupe, Moreau, 0, 3);
    Service(GS_Matiere, latin, 0, autreGroupe, Moreau, 0, 3);
  }

  uint32_t Professeur(const char16_t* ANom, bool AParents) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    professeur.DestinataireInfosParent = Boolean(AParents);
    return CreerLigne(*Ecole.B->XiProfesseur(), professeur);
  }
  // A service of AVolume places a week; its own ident AIdent when given,
  // its parent's AIdentPere when given (itself otherwise).
  void Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
               uint32_t AIdentPere, uint32_t AVolume, uint32_t AIdent = 0) {
    TXiService& services = *Ecole.B->XiService();
    TypeService service{};
    service.Ident = AIdent != 0 ? AIdent : services.NouvelIdent();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.NumeroProfesseur = AProfesseur;
    service.VolumeHoraire = AVolume;
    service.IdentServicePere = AIdentPere != 0 ? AIdentPere : service.Ident;
    services.CreerArticle(service);
  }
  std::string Traiter(uint32_t AEleve) {
    Donnee.FEleve->CreerNoeud(Parametres, u"Eleve", AEleve, -1, u"", false, true);
    TypeParametresHttpConsultation consultation;
    consultation.Noeud = Reponse;
    consultation.NoeudParametres = Parametres;
    consultation.GenreEspace = Espace_Parent;
    consultation.Onglet = Onglet_EquipePedagogique;
    Requete->Traiter(consultation);
    return VersUtf8(Reponse.Xml());
  }
  std::string Ident(uint32_t AProfesseur) const {
    return std::to_string(Ecole.B->XiProfesseur()->GetIdentDeNumero(AProfesseur));
  }

  AbsencesEssai::TEcoleAbsences Ecole;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  TRequeteHttpEquipePedagogique* Requete;
  IPtr<IConteneurHttp> Garde;
  IXMLDocument Document;
  IXMLNode Reponse;
  IXMLNode Parametres;
  uint32_t Dupont = 0;
  uint32_t Durand = 0;
  uint32_t Moreau = 0;
  uint32_t Classe = 0;
  uint32_t Groupe = 0;
  uint32_t Eleve = 0;
};

TEST_F(EquipePedagogique, LesProfesseursDeLEleveEtLeursServices) {
  const std::string xml = Traiter(Eleve);
  const auto professeur = [&](uint32_t ANumero) {
    const IXMLNode noeud = Reponse.SelectionnerNoeud(u"Professeur[@N='" + DepuisUtf8(Ident(ANumero)) + u"']");
    return noeud ? VersUtf8(noeud.Xml()) : std::string("-");
  };
  EXPECT_EQ(Reponse.SelectionnerNoeuds(u"Professeur").size(), 3u) << xml;
  // One subject service holding its sub-service, each with its hours; the
  // service of both the class and the group is not listed.
  const std::string dupont = professeur(Dupont);
  EXPECT_NE(dupont.find("<MailProfesseur T=\"3\"></MailProfesseur>"), std::string::npos) << dupont;
  EXPECT_NE(dupont.find("<ProfesseurPrincipal T=\"2\">true</ProfesseurPrincipal>"), std::string::npos) << dupont;
  ASSERT_EQ(Reponse.SelectionnerNoeuds(u"Professeur/Service").size() , 2u) << xml;
  const IXMLNode maths =
      Reponse.SelectionnerNoeud(u"Professeur[@N='" + DepuisUtf8(Ident(Dupont)) + u"']/Service");
  Chaine libelle;
  maths.LireAttribut(u"L", libelle);
  EXPECT_EQ(VersUtf8(libelle), "Mathématiques");
  EXPECT_EQ(maths.SelectionnerNoeuds(u"VolumeHoraire").size(), 1u);
  EXPECT_EQ(maths.SelectionnerNoeuds(u"Service").size(), 1u);
  const IXMLNode algebre = maths.SelectionnerNoeud(u"Service");
  algebre.LireAttribut(u"L", libelle);
  EXPECT_EQ(VersUtf8(libelle), "Algèbre");
  EXPECT_EQ(algebre.SelectionnerNoeuds(u"VolumeHoraire").size(), 1u);
  EXPECT_NE(VersUtf8(maths.SelectionnerNoeud(u"VolumeHoraire").Texte()),
            VersUtf8(algebre.SelectionnerNoeud(u"VolumeHoraire").Texte()));
  // A teacher without service for the pupil, who refuses parents' messages.
  const std::string durand = professeur(Durand);
  EXPECT_EQ(durand.find("Service"), std::string::npos) << durand;
  EXPECT_EQ(durand.find("MailProfesseur"), std::string::npos) << durand;
  EXPECT_EQ(durand.find("ProfesseurPrincipal"), std::string::npos) << durand;
  // The group's service only, not the other group's.
  EXPECT_EQ(Reponse.SelectionnerNoeuds(u"Professeur[@N='" + DepuisUtf8(Ident(Moreau)) + u"']/Service").size(), 1u);
}

TEST_F(EquipePedagogique, EleveInconnuReponseVide) {
  Traiter(0);
  EXPECT_TRUE(Reponse.SelectionnerNoeuds(u"*").empty());
}

}  // namespace VlmRequeteHttpEquipePedagogiqueTest
