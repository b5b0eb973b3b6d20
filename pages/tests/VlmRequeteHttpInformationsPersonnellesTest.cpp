// The personal pages: the user's own details by space, a company's details,
// and a child's medical information, with the medical file's reading
// operations of the domain layer.
#include <gtest/gtest.h>

#include <string>

#include "domain/VlmDossierMedical.h"
#include "domain/VlmInfoMedicale.h"
#include "domain/VlmRelationDossierInfoMedical.h"
#include "pages/VlmRequeteHttpInformationsEntreprise.h"
#include "pages/VlmRequeteHttpInformationsPersonnelles.h"
#include "pages/VlmRequeteHttpInfosMedicales.h"
#include "pages/tests/ConsultationEssai.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

namespace VlmRequeteHttpInformationsPersonnellesTest {

struct TInfos : TConsultationEssai {
  uint32_t Civilite(const char16_t* ANom) { return CreerLigneAvec(*Base->XiCivilite(), &TypeCivilite::Nom, Chaine(ANom)); }
  uint32_t Coordonnees(const char16_t* AEmail, bool AEmailAutorise) {
    TypeCoordonnees coordonnees{};
    coordonnees.Adresse1 = u"1 rue Haute";
    coordonnees.CodePostal = u"75001";
    coordonnees.Email = AEmail;
    coordonnees.EmailAutorise = AEmailAutorise;
    coordonnees.SMSAutorise = true;
    coordonnees.TelephonePortable = {u"+33", u"0611223344"};
    coordonnees.TelephoneFixe = u"0144556677";
    coordonnees.AutreTelephone = u"0144556600";
    return CreerLigne(*Base->XiCoordonnees(), coordonnees);
  }
  uint32_t Personnel(TypeGenreFonctionPersonnel AGenre) {
    TypeFonctionPersonnel fonction{};
    fonction.Nom = u"Fonction " + IntToStr(++Fonctions);
    fonction.GenreFonction = AGenre;
    TypePersonnel personnel{};
    personnel.Nom = u"RAVEL";
    personnel.Prenom = Fonctions == 1 ? Chaine(u"Maurice") : u"Maurice " + IntToStr(Fonctions);
    personnel.NumeroFonction = CreerLigne(*Base->XiFonctionPersonnel(), fonction);
    personnel.NumeroCoordonnees = Coordonnees(u"ravel@ecole.fr", true);
    personnel.DestinataireInfosGenerales = true;
    personnel.DestinataireInfosParent = true;
    return CreerLigne(*Base->XiPersonnel(), personnel);
  }
  int32_t Fonctions = 0;
  std::string Page(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    return Executer<TRequeteHttpInformationsPersonnelles>(AEspace, AUtilisateur,
                                                          "<P>" + Signature(Onglet_InfosPerso) + "</P>");
  }
};

bool Contient(const std::string& ATexte, const std::string& AFragment) {
  return ATexte.find(AFragment) != std::string::npos;
}

// Only the four staff functions that reach families carry the consent to
// the parents' e-mails.
TEST(PageInfosPerso, PersonnelEtEMailsDesParents) {
  struct Cas {
    TypeGenreFonctionPersonnel Genre;
    bool AvecEMailParent;
  };
  const Cas cas[] = {{FP_Aucune, false},     {FP_Direction, true},      {FP_VieScolaire, true},
                     {FP_Administratif, true}, {FP_Encadrement, false}, {FP_Autre, true}};
  TInfos e;
  const std::string page = e.Page(Espace_Etablissement, e.Personnel(FP_Direction));
  for (const Cas& c : cas) {
    const std::string reponse = e.Page(Espace_Etablissement, e.Personnel(c.Genre));
    EXPECT_EQ(Contient(reponse, "<EMailParentAutorise T=\"2\">true</EMailParentAutorise>"), c.AvecEMailParent)
        << int(c.Genre) << reponse;
    EXPECT_TRUE(Contient(reponse, "<EMailEtablissementAutorise T=\"2\">true</EMailEtablissementAutorise>")) << reponse;
  }
  EXPECT_TRUE(Contient(page, "<Informations><AvecSaisie T=\"2\">false</AvecSaisie><Nom T=\"3\">RAVEL</Nom><Prenoms "
                             "T=\"3\">Maurice</Prenoms><Civilite T=\"3\"></Civilite><Adresse1 T=\"3\">1 rue Haute</Adresse1>"))
      << page;
  EXPECT_TRUE(Contient(page, "<EMail T=\"3\">ravel@ecole.fr</EMail><IndicatifTel T=\"3\">+33</IndicatifTel>"
                             "<TelephonePortable T=\"3\">0611223344</TelephonePortable></Informations>"))
      << page;
  EXPECT_TRUE(Contient(page, "<InfosLiveEdu/>")) << page;
  // A staff member who no longer exists, and a space without personal page.
  EXPECT_EQ(e.Page(Espace_Etablissement, 987654), "<R/>");
  EXPECT_EQ(e.Page(Espace_Eleve, 1), "<R/>");
}

// A guardian's consents list each of his children.
TEST(PageInfosPerso, ResponsableEtSesEnfants) {
  TInfos e;
  TypeResponsable responsable{};
  responsable.Nom = u"HUGO";
  responsable.Prenoms = u"Adèle";
  responsable.NumeroCivilite = e.Civilite(u"Mme");
  responsable.NumeroCoordonnees = e.Coordonnees(u"adele@hugo.fr", true);
  responsable.DestinataireInfosGenerales = true;
  const uint32_t numero = CreerLigne(*e.Base->XiResponsable(), responsable);
  const uint32_t eleve = e.Base.Eleve(u"HUGO");
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = eleve;
  relation.NumeroResponsable = numero;
  relation.ResponsableLegal = 1;
  relation.DestinataireBulletin = true;
  relation.AccesEspaceParents = true;
  CreerLigne(*e.Base->XiRelationEleveResponsable(), relation);

  const std::string page = e.Page(Espace_Parent, numero);
  EXPECT_TRUE(Contient(page, "<R><AvecSMS T=\"2\">true</AvecSMS><Informations><AvecSaisie T=\"2\">false</AvecSaisie><Nom "
                             "T=\"3\">HUGO</Nom><Prenoms T=\"3\">Adèle</Prenoms><Civilite T=\"3\">Mme</Civilite>"))
      << page;
  EXPECT_TRUE(Contient(page, "<Autorisations><AvecSaisie T=\"2\">false</AvecSaisie><EMailAutorise T=\"2\">true</EMailAutorise>"
                             "<SMSAutorise T=\"2\">true</SMSAutorise><CourrierPapierAutorise T=\"2\">false</CourrierPapierAutorise>"
                             "<Eleve N=\"" + e.Ident(e.Base->XiEleve(), eleve) +
                                 "\" L=\"HUGO\"><EstDestinataireBulletin T=\"2\">true</EstDestinataireBulletin>"
                                 "<EstDestinataireInfosEleve T=\"2\">false</EstDestinataireInfosEleve>"
                                 "<EstDestinataireInfosProfesseur T=\"2\">false</EstDestinataireInfosProfesseur>"
                                 "<ResponsableLegal T=\"2\">true</ResponsableLegal></Eleve>"
                                 "<EstDestinataireInfosGenerales T=\"2\">true</EstDestinataireInfosGenerales>"
                                 "</Autorisations><InfosLiveEdu/></R>"))
      << page;
}

TEST(PageInfosPerso, EnseignantEtMaitreDeStage) {
  TInfos e;
  TypeProfesseur professeur{};
  professeur.Nom = u"CURIE";
  professeur.Prenom = u"Marie";
  professeur.NumeroCoordonnees = e.Coordonnees(u"curie@ecole.fr", false);
  professeur.DestinataireInfosParent = true;
  const uint32_t numeroProfesseur = CreerLigne(*e.Base->XiProfesseur(), professeur);
  const std::string pageProfesseur = e.Page(Espace_Professeur, numeroProfesseur);
  EXPECT_TRUE(Contient(pageProfesseur, "<TelephonePortable T=\"3\">0611223344</TelephonePortable><IndicatifTel "
                                       "T=\"3\">+33</IndicatifTel></Informations>"))
      << pageProfesseur;
  EXPECT_TRUE(Contient(pageProfesseur, "<EMailEtablissementAutorise T=\"2\">false</EMailEtablissementAutorise>"
                                       "<EMailParentAutorise T=\"2\">true</EMailParentAutorise></Autorisations>"))
      << pageProfesseur;

  const uint32_t fonction = CreerLigneAvec(*e.Base->XiFonctionEntreprise(), &TypeFonctionEntreprise::Nom, Chaine(u"Tuteur"));
  TypeEntreprise entreprise{};
  entreprise.RaisonSociale = u"Atelier Lumière";
  const uint32_t numeroEntreprise = CreerLigne(*e.Base->XiEntreprise(), entreprise);
  TypeMaitreDeStage maitre{};
  maitre.Nom = u"LUMIERE";
  maitre.Prenoms = u"Louis";
  maitre.NumeroCoordonnees = e.Coordonnees(u"louis@atelier.fr", true);
  maitre.NumeroFonctionEntreprise = fonction;
  maitre.NumeroEntreprise = numeroEntreprise;
  const uint32_t numeroMaitre = CreerLigne(*e.Base->XiMaitreDeStage(), maitre);
  const std::string fonctionNoeud =
      "<Fonction N=\"" + e.Ident(e.Base->XiFonctionEntreprise(), fonction) + "\" L=\"Tuteur\"/>";
  EXPECT_EQ(e.Page(Espace_Entreprise, numeroMaitre),
            "<R><AvecSMS T=\"2\">true</AvecSMS><Informations><AvecSaisie T=\"2\">true</AvecSaisie><Nom T=\"3\">LUMIERE</Nom>"
            "<Prenoms T=\"3\">Louis</Prenoms><Civilite T=\"3\"></Civilite><EMail T=\"3\">louis@atelier.fr</EMail>"
            "<TelephonePortable T=\"3\">0611223344</TelephonePortable><IndicatifTel T=\"3\">+33</IndicatifTel>"
            "<TelephoneFixe T=\"3\">0144556677</TelephoneFixe><Fax T=\"3\">0144556600</Fax>" +
                fonctionNoeud + "<Entreprise N=\"" + e.Ident(e.Base->XiEntreprise(), numeroEntreprise) +
                "\" L=\"Atelier Lumière\"/><ListeFonctions>" + fonctionNoeud +
                "</ListeFonctions></Informations><Autorisations><AvecSaisie T=\"2\">true</AvecSaisie><AvecSaisieListes "
                "T=\"2\">false</AvecSaisieListes><EMailAutorise T=\"2\">true</EMailAutorise></Autorisations></R>");

  const std::string infos = e.Executer<TRequeteHttpInformationsEntreprise>(
      Espace_Entreprise, numeroMaitre, "<P>" + e.Signature(Onglet_Entreprise) + "</P>");
  EXPECT_TRUE(Contient(infos, "<R><Entreprise><RaisonSociale T=\"3\">Atelier Lumière</RaisonSociale>")) << infos;
  EXPECT_TRUE(Contient(infos, "<Responsable><Civilite N=\"0\"/><Nom T=\"3\"></Nom>")) << infos;
  EXPECT_TRUE(Contient(infos, "</Responsable><Civilites/></Entreprise><Autorisations><AvecSaisie T=\"2\">true</AvecSaisie>"
                              "<AvecSaisieListes T=\"2\">false</AvecSaisieListes></Autorisations></R>"))
      << infos;
  // Outside the companies' space, or for a supervisor who no longer exists.
  EXPECT_EQ(e.Executer<TRequeteHttpInformationsEntreprise>(Espace_Parent, numeroMaitre, "<P/>"), "<R/>");
  EXPECT_EQ(e.Executer<TRequeteHttpInformationsEntreprise>(Espace_Entreprise, 987654, "<P/>"), "<R/>");
}

// A pupil's medical file: the allergies and restrictions that have a label,
// in label order, active when his file holds them.
struct TMedical : TInfos {
  uint32_t Info(TypeGenreInfoMedicale AGenre, const char16_t* ALibelle) {
    TypeInfoMedicale info{};
    info.TypeInfo = AGenre;
    info.Libelle = ALibelle;
    return CreerLigne(*Base->XiInfoMedicale(), info);
  }
  std::string Page(uint32_t AEleve) {
    return Executer<TRequeteHttpInfosMedicales>(
        Espace_Parent, 1,
        "<P>" + Signature(Onglet_InfoMedicale) + "<Eleve N=\"" + Ident(Base->XiEleve(), AEleve) + "\"/></P>");
  }
  std::string Noeud(const char* ANom, uint32_t AInfo, const char* ALibelle, bool AActif) {
    return std::string("<") + ANom + " N=\"" + Ident(Base->XiInfoMedicale(), AInfo) + "\" L=\"" + ALibelle +
           "\"><Actif T=\"2\">" + (AActif ? "true" : "false") + "</Actif></" + ANom + ">";
  }
};

TEST(PageInfoMedicales, DossierAllergiesEtRestrictions) {
  TMedical e;
  const uint32_t pollen = e.Info(IFM_Allergie, u"Pollen");
  const uint32_t arachide = e.Info(IFM_Allergie, u"Arachide");
  e.Info(IFM_Allergie, u"");
  const uint32_t porc = e.Info(IFM_Restriction, u"Porc");
  e.Info(IFM_Vaccination, u"Tétanos");
  TypeDossierMedical dossier{};
  dossier.NomMedecin = u"Dr Roux";
  dossier.TelephoneMedecin = u"0102030405";
  dossier.Commentaire = u"Pour l'infirmerie";
  dossier.CommentaireParent = u"Asthme\r\nléger";
  const uint32_t numeroDossier = CreerLigne(*e.Base->XiDossierMedical(), dossier);
  TypeRelationDossierInfoMedical relation{};
  relation.NumeroDossierMedical = numeroDossier;
  relation.NumeroInfoMedicale = pollen;
  CreerLigne(*e.Base->XiRelationDossierInfoMedical(), relation);
  TypeRegimeEleve regime{};
  regime.LibelleLong = u"Demi-pensionnaire";
  regime.GenreRegime.Inclure(RepasMidi);
  TypeEleve eleve;
  e.Base->XiEleve()->InitialiserArticle(eleve);
  eleve.Nom = u"PASTEUR";
  eleve.NumeroDossierMedical = numeroDossier;
  eleve.ScolariteActive.NumeroRegimeEleve = CreerLigne(*e.Base->XiRegimeEleve(), regime);
  const uint32_t avecDossier = CreerLigne(*e.Base->XiEleve(), eleve);

  EXPECT_EQ(e.Page(avecDossier),
            "<R><NomMedecin T=\"3\">Dr Roux</NomMedecin><TelephoneMedecin T=\"3\">0102030405</TelephoneMedecin>"
            "<Commentaire T=\"3\">Asthme\r\nléger</Commentaire><MangeALaCantine T=\"2\">true</MangeALaCantine><Allergies>" +
                e.Noeud("Allergie", arachide, "Arachide", false) + e.Noeud("Allergie", pollen, "Pollen", true) +
                "</Allergies><Restrictions>" + e.Noeud("Restriction", porc, "Porc", false) + "</Restrictions></R>");
  // Without a file: three empty texts and nothing active.
  const uint32_t sansDossier = e.Base.Eleve(u"CLAUDE");
  EXPECT_EQ(e.Page(sansDossier),
            "<R><NomMedecin T=\"3\"></NomMedecin><TelephoneMedecin T=\"3\"></TelephoneMedecin><Commentaire T=\"3\"></Commentaire><MangeALaCantine "
            "T=\"2\">false</MangeALaCantine><Allergies>" +
                e.Noeud("Allergie", arachide, "Arachide", false) + e.Noeud("Allergie", pollen, "Pollen", false) +
                "</Allergies><Restrictions>" + e.Noeud("Restriction", porc, "Porc", false) + "</Restrictions></R>");
  EXPECT_EQ(e.Executer<TRequeteHttpInfosMedicales>(Espace_Parent, 1, "<P><Eleve N=\"987654\"/></P>"), "<R/>");
}

// The file's operations leave the cursors where their caller had them.
TEST(DossierMedical, LecturesSansDeplacerLesCurseurs) {
  TMedical e;
  TypeDossierMedical dossier{};
  dossier.NomMedecin = u"Dr Roux";
  dossier.CommentaireParent = u"Asthme\r\nléger";
  const uint32_t premier = CreerLigne(*e.Base->XiDossierMedical(), dossier);
  dossier.NomMedecin = u"Dr Vert";
  const uint32_t second = CreerLigne(*e.Base->XiDossierMedical(), dossier);
  const uint32_t allergie = e.Info(IFM_Allergie, u"Pollen");
  TypeRelationDossierInfoMedical relation{};
  relation.NumeroDossierMedical = second;
  relation.NumeroInfoMedicale = allergie;
  const uint32_t lien = CreerLigne(*e.Base->XiRelationDossierInfoMedical(), relation);

  e.Base->XiDossierMedical()->GestionCourant()->Acceder(premier);
  e.Base->XiRelationDossierInfoMedical()->GestionCourant()->Acceder(lien);
  e.Base->XiInfoMedicale()->GestionCourant()->Acceder(allergie);
  EXPECT_EQ(VlmDossierMedical::NomMedecin(second), u"Dr Vert");
  EXPECT_EQ(VlmDossierMedical::CommentaireParent(second, false), u"Asthme léger");
  EXPECT_EQ(VlmDossierMedical::CommentaireParent(second, true), u"Asthme\r\nléger");
  EXPECT_EQ(VlmDossierMedical::TelephoneMedecin(0), u"");
  EXPECT_EQ(VlmDossierMedical::NomMedecin(987654), u"");
  EXPECT_TRUE(VlmRelationDossierInfoMedical::ExisteRelation(second, allergie));
  EXPECT_FALSE(VlmRelationDossierInfoMedical::ExisteRelation(premier, allergie));
  EXPECT_FALSE(VlmRelationDossierInfoMedical::ExisteRelation(0, allergie));
  EXPECT_EQ(VlmInfoMedicale::ListeAllergies().Count(), 1);
  EXPECT_EQ(VlmInfoMedicale::ListeRestrictions().Count(), 0);
  EXPECT_EQ(e.Base->XiDossierMedical()->GestionCourant()->NumeroArticleCourant(), premier);
  EXPECT_EQ(e.Base->XiRelationDossierInfoMedical()->GestionCourant()->NumeroArticleCourant(), lien);
  EXPECT_EQ(e.Base->XiInfoMedicale()->GestionCourant()->NumeroArticleCourant(), allergie);
}

}  // namespace VlmRequeteHttpInformationsPersonnellesTest
