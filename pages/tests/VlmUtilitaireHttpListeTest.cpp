#include <gtest/gtest.h>

#include <string>

#include "datacore/ExceptionsXi.h"
#include "domain/tests/DomaineEssai.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListeDEleve.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"

namespace VlmUtilitaireHttpListeTest {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// A current test base (today 15 October 2025), the builders over it, an
// answer "R" and the request's parameters "P".
class Listes : public ::testing::Test {
 protected:
  Listes()
      : Donnee(Base.Base),
        Liste(Base.Base, &Donnee, nullptr),
        Document(TDocumentXml::Creer()),
        Racine(Document.CreerElement(u"R")),
        Parametres(Document.CreerElement(u"P")) {
    Document.SetElementDocument(Racine);
    Consultation.Noeud = Racine;
    Consultation.NoeudParametres = Parametres;
  }
  TUtilitaireHttpListe& Builder() { return *Liste.UtilitaireListe(); }
  std::string Xml(const IXMLNode& ANoeud) const { return U8(ANoeud.Xml()); }
  std::string Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  // The request's class (G 1) or group (G 2) "Ressource".
  void Ressource(uint32_t AGenre, TXiClientServeur_* ATable, uint32_t ANumero) {
    IXMLNode noeud = Document.CreerElement(u"Ressource");
    noeud.EcrireAttribut(u"G", DepuisUtf8(std::to_string(AGenre)));
    noeud.EcrireAttribut(u"N", DepuisUtf8(Ident(ATable, ANumero)));
    Parametres.AjouterEnfant(noeud);
  }
  uint32_t Coordonnees(const char16_t* AEmail, bool AAutorise) {
    TypeCoordonnees coordonnees{};
    coordonnees.Email = AEmail;
    coordonnees.EmailAutorise = AAutorise;
    return CreerLigne(*Base->XiCoordonnees(), coordonnees);
  }
  uint32_t Professeur(const char16_t* ANom, const char16_t* AEmail, bool AAutorise) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    professeur.NumeroCoordonnees = Coordonnees(AEmail, AAutorise);
    professeur.DestinataireInfosGenerales = true;
    professeur.DestinataireInfosParent = true;
    return CreerLigne(*Base->XiProfesseur(), professeur);
  }
  uint32_t Matiere(const char16_t* ALibelle) {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    return CreerLigne(*Base->XiMatiere(), matiere);
  }

  TBaseCouranteEssai Base;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
  IXMLNode Parametres;
  TypeParametresHttpConsultation Consultation;
};

TEST_F(Listes, ElevesDeLaClasseQuiLaQuittentEnDernier) {
  const uint32_t classe = Base.Classe(u"4B");
  const uint32_t autre = Base.Classe(u"4C");
  const uint32_t reste = Base.Eleve(u"ARNAUD");
  const uint32_t parti = Base.Eleve(u"BLANC");
  const uint32_t change = Base.Eleve(u"COLIN");
  const TDateTime debut = EncodeDate(2025, 9, 1);
  const TDateTime fin = EncodeDate(2026, 7, 3);
  for (const uint32_t eleve : {reste, parti}) Base.Appartenance(TypeGenreRessource::Classe, classe, eleve, debut, fin);
  Base.Appartenance(TypeGenreRessource::Classe, classe, change, debut, EncodeDate(2026, 1, 4));
  Base.Appartenance(TypeGenreRessource::Classe, autre, change, EncodeDate(2026, 1, 5), fin);
  TypeEleve ligne;
  Base->XiEleve()->LireArticle(parti, ligne);
  ligne.DateSortieEtablissement = EncodeDate(2025, 10, 1);
  Base->XiEleve()->Modifier(parti, ligne);
  Ressource(1, Base->XiClasse(), classe);

  Builder().AjouterListeEleves(Racine, Parametres, Espace_Professeur);
  // The pupil who ended the year in another class is not listed; the one
  // who left the school is, marked inactive; no selection entry outside
  // the competence tab.
  TXiClientServeur_* eleves = Base->XiEleve();
  const std::string classe4B = "<Classe N=\"" + Ident(Base->XiClasse(), classe) + "\" L=\"4B\"/>";
  EXPECT_EQ(Xml(Racine), "<R><Liste><Eleve G=\"4\" N=\"" + Ident(eleves, reste) + "\" L=\"ARNAUD\">" + classe4B +
                             "</Eleve><Eleve G=\"4\" N=\"" + Ident(eleves, parti) + "\" L=\"BLANC\" A=\"1\">" +
                             classe4B + "</Eleve></Liste></R>");
}

TEST_F(Listes, UnProfesseurUneFoisAvecSesMatieresEtSonRoleDePrincipal) {
  const uint32_t principal = Professeur(u"DURAND", u"durand@ecole.fr", true);
  const uint32_t autre = Professeur(u"LEROY", u"leroy@ecole.fr", true);
  const uint32_t discret = Professeur(u"MOREL", u"morel@ecole.fr", false);
  const uint32_t classe = Base.Classe(u"5A", 0, principal);
  const uint32_t maths = Matiere(u"Mathématiques");
  const uint32_t physique = Matiere(u"Physique");
  Base.Service(GS_Matiere, maths, classe, 0, principal, 0);
  Base.Service(GS_Matiere, physique, classe, 0, principal, 0);
  Base.Service(GS_Matiere, physique, classe, 0, autre, 0);
  Base.Service(GS_Matiere, maths, classe, 0, discret, 0);
  Ressource(1, Base->XiClasse(), classe);

  Builder().AjouterListeEmailsProfesseurs(Consultation);
  TXiClientServeur_* matieres = Base->XiMatiere();
  EXPECT_EQ(Xml(Racine),
            "<R><ListeRessources><Ressource N=\"" + Ident(Base->XiProfesseur(), principal) +
                "\" L=\"DURAND\"><EMail T=\"3\">durand@ecole.fr</EMail><EstPrincipal T=\"2\">true</EstPrincipal>"
                "<Ressource N=\"" +
                Ident(matieres, maths) +
                "\" L=\"Mathématiques\"/>"
                "<Ressource N=\"" +
                Ident(matieres, physique) +
                "\" L=\"Physique\"/></Ressource>"
                "<Ressource N=\"" +
                Ident(Base->XiProfesseur(), autre) +
                "\" L=\"LEROY\"><EMail T=\"3\">leroy@ecole.fr</EMail>"
                "<Ressource N=\"" +
                Ident(matieres, physique) + "\" L=\"Physique\"/></Ressource></ListeRessources></R>");
}

TEST_F(Listes, ResponsablesSelonLEspace) {
  auto responsable = [&](const char16_t* ANom, const char16_t* AEmail, bool AInfosGenerales) {
    TypeResponsable ligne{};
    ligne.Nom = ANom;
    ligne.NumeroCoordonnees = Coordonnees(AEmail, true);
    ligne.DestinataireInfosGenerales = AInfosGenerales;
    ligne.IdPrv = cIdPrvResponsableAucun;
    return CreerLigne(*Base->XiResponsable(), ligne);
  };
  auto relation = [&](uint32_t AEleve, uint32_t AResponsable, bool AInfosProfesseur) {
    TypeRelationEleveResponsable ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroResponsable = AResponsable;
    ligne.DestinataireInfosProfesseur = AInfosProfesseur;
    CreerLigne(*Base->XiRelationEleveResponsable(), ligne);
  };
  const uint32_t eleve = Base.Eleve(u"ROUX");
  const uint32_t seul = Base.Eleve(u"ROY");
  const uint32_t ouvert = responsable(u"ROUX", u"roux@maison.fr", false);
  const uint32_t ferme = responsable(u"ROY", u"roy@maison.fr", true);
  relation(eleve, ouvert, true);
  relation(eleve, ferme, false);
  relation(seul, ferme, false);

  Builder().AjouterEmailsResponsablesDEleve(Racine, eleve, Espace_Professeur);
  Builder().AjouterEmailsResponsablesDEleve(Racine, seul, Espace_Professeur);
  TXiClientServeur_* responsables = Base->XiResponsable();
  EXPECT_EQ(Xml(Racine), "<R><Ressource N=\"" + Ident(Base->XiEleve(), eleve) + "\" L=\"ROUX\"><Ressource N=\"" +
                             Ident(responsables, ouvert) +
                             "\" L=\"ROUX\"/><EMail T=\"3\">roux@maison.fr</EMail>"
                             "</Ressource></R>");
  // The establishment's staff see those who accept the general information.
  IXMLNode etablissement = Document.CreerElement(u"E");
  Builder().AjouterEmailsResponsablesDEleve(etablissement, seul, Espace_Etablissement);
  EXPECT_EQ(Xml(etablissement), "<E><Ressource N=\"" + Ident(Base->XiEleve(), seul) + "\" L=\"ROY\"><Ressource N=\"" +
                                    Ident(responsables, ferme) +
                                    "\" L=\"ROY\"/><EMail T=\"3\">roy@maison.fr</EMail>"
                                    "</Ressource></E>");
  // Never in the other spaces; the staff directory is the parents' only.
  IXMLNode parents = Document.CreerElement(u"F");
  Builder().AjouterEmailsResponsablesDEleve(parents, eleve, Espace_Parent);
  Consultation.GenreEspace = Espace_Professeur;
  Consultation.NumeroMembre = eleve;
  Consultation.Noeud = parents;
  Builder().AjouterListeEmailsPersonnels(Consultation);
  EXPECT_EQ(Xml(parents), "<F/>");
}

TEST_F(Listes, DeuxStagesDeLaMemeSessionSontNumerotes) {
  const uint32_t eleve = Base.Eleve(u"VIDAL");
  TypeSessionDeStage session{};
  session.Libelle = u"Stage de 3e";
  const uint32_t numeroSession = CreerLigne(*Base->XiSessionDeStage(), session);
  uint32_t stages[2] = {};
  for (uint32_t& numero : stages) {
    TypeStage stage{};
    stage.NumeroEleve = eleve;
    stage.NumeroSessionDeStage = numeroSession;
    numero = CreerLigne(*Base->XiStage(), stage);
  }
  IXMLNode noeud = Document.CreerElement(u"Eleve");
  noeud.EcrireAttribut(u"N", DepuisUtf8(Ident(Base->XiEleve(), eleve)));
  Parametres.AjouterEnfant(noeud);
  Liste.UtilitaireListeDEleve()->AjouterStages(Racine, Parametres);
  EXPECT_EQ(Racine.SelectionnerNoeuds(u"Stages/Stage").size(), 2u);
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Stages/Stage[1]/@L").ValeurNoeud()), "Stage de 3e");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Stages/Stage[2]/@L").ValeurNoeud()), "Stage de 3e (2)");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"Stages/Stage[2]/@N").ValeurNoeud()), Ident(Base->XiStage(), stages[1]));
  EXPECT_TRUE(Racine.SelectionnerNoeud(u"Stages/Stage[1]/Periode[@T='3']"));
}

TEST_F(Listes, ClasseGroupesEtPiliersDUnEleve) {
  TUtilitaireHttpListeDEleve& eleves = *Liste.UtilitaireListeDEleve();
  const uint32_t eleve = Base.Eleve(u"MASSON");
  const uint32_t premiere = Base.Classe(u"4A");
  const uint32_t derniere = Base.Classe(u"4B");
  const uint32_t groupe = Base.Groupe(u"Latin");
  Base.Appartenance(TypeGenreRessource::Classe, premiere, eleve, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
  Base.Appartenance(TypeGenreRessource::Classe, derniere, eleve, EncodeDate(2026, 1, 1), EncodeDate(2026, 7, 3));
  Base.Appartenance(TypeGenreRessource::Groupe, groupe, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  eleves.AjouterClasseEtGroupes(eleve, Racine);
  // The class he ends the year in, and his group.
  EXPECT_EQ(Xml(Racine), "<R><Classe N=\"" + Ident(Base->XiClasse(), derniere) + "\" L=\"4B\"/><Groupe N=\"" +
                             Ident(Base->XiGroupe(), groupe) + "\" L=\"Latin\"/></R>");

  IXMLNode piliers = Document.CreerElement(u"P");
  EXPECT_FALSE(eleves.AjouterPiliers(eleve, piliers, Onglet_Competences_Releve));
  EXPECT_EQ(Xml(piliers), "<P><Onglet G=\"45\"/></P>");
  TypePilierDeCompetence pilier{};
  pilier.Code = u"PERSO";
  pilier.Libelle = u"Culture";
  pilier.Ordre = 1;
  const uint32_t numeroPilier = CreerLigne(*Base->XiPilierDeCompetence(), pilier);
  uint32_t paliers[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypePalier palier{};
    palier.Libelle = u"Palier " + IntToStr(i + 1);
    palier.Code = u"P" + IntToStr(i + 1);
    palier.Ordre = i + 1;
    paliers[i] = CreerLigne(*Base->XiPalier(), palier);
    TypeRelationElevePilierDeCompetence relation{};
    relation.NumeroEleve = eleve;
    relation.NumeroPilierDeCompetence = numeroPilier;
    relation.NumeroPalier = paliers[i];
    CreerLigne(*Base->XiRelationElevePilierDeCompetence(), relation);
  }
  // Without a tab, under the node itself; the two levels under one pillar.
  IXMLNode sansOnglet = Document.CreerElement(u"S");
  EXPECT_TRUE(eleves.AjouterPiliers(eleve, sansOnglet, static_cast<TypeGenreOngletInternet>(0)));
  ASSERT_EQ(sansOnglet.SelectionnerNoeuds(u"Pilier").size(), 1u);
  EXPECT_EQ(U8(sansOnglet.SelectionnerNoeud(u"Pilier/@L").ValeurNoeud()), "Culture");
  EXPECT_EQ(Xml(sansOnglet.SelectionnerNoeud(u"Pilier/Palier[2]")),
            "<Palier N=\"" + Ident(Base->XiPalier(), paliers[1]) + "\" L=\"Palier 2\"/>");
}

TEST_F(Listes, AnneesPrecedentes) {
  EXPECT_FALSE(Builder().AjouterAnneesPrecedentes(Racine));
  EXPECT_EQ(Xml(Racine), "<R/>");
  TypeAnneePrecedente annee{};
  annee.PremiereDate = EncodeDate(2024, 9, 2);
  annee.DerniereDate = EncodeDate(2025, 7, 4);
  const uint32_t numero = CreerLigne(*Base->XiAnneePrecedente(), annee);
  EXPECT_TRUE(Builder().AjouterAnneesPrecedentes(Racine));
  EXPECT_EQ(Xml(Racine.SelectionnerNoeud(u"ListeAnneesPrecedentes/Annee/DateDebut")),
            "<DateDebut T=\"7\">02/09/2024</DateDebut>");
  EXPECT_EQ(U8(Racine.SelectionnerNoeud(u"ListeAnneesPrecedentes/Annee/@N").ValeurNoeud()),
            Ident(Base->XiAnneePrecedente(), numero));
}

TEST_F(Listes, CompteDeMessagerieDUnUtilisateur) {
  TUtilitaireHttpLiveEdu& liveEdu = *Liste.UtilitaireLiveEdu();
  TypeLiveEdu compte{};
  compte.Email = u"durand@ecole.fr";
  compte.MotDePasse.SetMotDePasseBrut(u"Secret.1");
  // The high bit marks a pending synchronisation.
  compte.Etat = static_cast<TypeEtatLiveEdu>(0x80 | ELE_Normal);
  const uint32_t numeroCompte = CreerLigne(*Base->XiLiveEdu(), compte);
  TypeProfesseur professeur{};
  professeur.Nom = u"DURAND";
  professeur.NumeroLiveEdu = numeroCompte;
  const uint32_t avec = CreerLigne(*Base->XiProfesseur(), professeur);
  const uint32_t sans = Base.Professeur(u"MARTIN");

  EXPECT_EQ(liveEdu.GetNumeroLiveEdu(HttpRessource_Enseignant, avec), numeroCompte);
  EXPECT_EQ(liveEdu.GetNumeroLiveEdu(HttpRessource_MaitreDeStage, avec), 0u);
  EXPECT_THROW(liveEdu.GetNumeroLiveEdu(HttpRessource_Enseignant, avec + 100), EExceptionArticleInexistant);
  liveEdu.AjouterCompteLiveEdu(Racine, HttpRessource_Enseignant, sans);
  EXPECT_EQ(Xml(Racine), "<R/>");
  liveEdu.AjouterCompteLiveEdu(Racine, HttpRessource_Enseignant, avec);
  EXPECT_EQ(Xml(Racine),
            "<R><WindowsLiveID T=\"3\">durand@ecole.fr</WindowsLiveID>"
            "<MotDePasse T=\"3\">Secret.1</MotDePasse><EtatLiveEdu T=\"1\">2</EtatLiveEdu></R>");
}

}  // namespace VlmUtilitaireHttpListeTest
