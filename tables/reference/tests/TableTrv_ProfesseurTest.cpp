// The teachers: the defaults of a new row, the references that may not be
// null, the two reserved teachers (protected, cleared, following rollbacks),
// the list finders by reference, the profile and contact-detail readers, and
// the finders by name, e-mail, town and country.
#include <gtest/gtest.h>

#include <functional>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/BaseProfesseursEssai.h"

namespace TableTrv_ProfesseurTest {

namespace {

class TableTrv_ProfesseurTest : public ::testing::Test {
 protected:
  TableTrv_ProfesseurTest() { FBase.CreerArticlesInitiaux(); }

  TypeProfesseur Lire(uint32_t ANumero) {
    TypeProfesseur professeur;
    FTable.LireArticle(ANumero, professeur);
    return professeur;
  }
  void Modifier(uint32_t ANumero, const std::function<void(TypeProfesseur&)>& AChangement) {
    TypeProfesseur professeur = Lire(ANumero);
    AChangement(professeur);
    FTable.Modifier(ANumero, professeur);
  }
  static std::string Un(uint32_t ANumero) { return "[" + std::to_string(ANumero) + "]"; }

  TBaseProfesseursEssai FBase;
  TXiProfesseur& FTable = *FBase.Professeurs;
};

TEST_F(TableTrv_ProfesseurTest, NouveauProfesseurValeursParDefaut) {
  FBase.ParametresRessources->SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(18.0 / 24));
  TypeProfesseur professeur;
  professeur.Nom = u"reste";
  professeur.NumeroCivilite = 5;
  FTable.InitialiserArticle(professeur);
  EXPECT_TRUE(professeur.Nom.empty());
  EXPECT_EQ(professeur.NombreDOccurences, 1);
  EXPECT_DOUBLE_EQ(professeur.QuotiteService.FValeur, 18.0 / 24);
  EXPECT_DOUBLE_EQ(professeur.MaxHeuresServices.FValeur, 1.0 / 24);
  EXPECT_EQ(professeur.NumeroStatut, FBase.StatutDefinitif);
  EXPECT_EQ(professeur.NumeroMatierePref, FBase.MatiereVide);
  EXPECT_EQ(professeur.NumeroAutorisation, FBase.Profil1);
  EXPECT_EQ(professeur.Support, TypeSupport::Principal);
  EXPECT_TRUE(professeur.DestinataireInfosGenerales);
  EXPECT_FALSE(professeur.DestinataireInfosParent);
  EXPECT_EQ(professeur.NumeroCivilite, 0u);
  EXPECT_EQ(professeur.NumeroAuthentifiant, 0u);
  EXPECT_EQ(professeur.NumeroContraintes, 0u);
  EXPECT_EQ(professeur.NumeroEtablissementVS, 0u);
  EXPECT_DOUBLE_EQ(professeur.QuotiteAnnuelle.FValeur, 0);
}

TEST_F(TableTrv_ProfesseurTest, ReferencesNonNullesRefusees) {
  struct Cas {
    const char* nom;
    uint32_t TypeProfesseur::*champ;
  };
  const Cas cas[] = {
      {"NumeroAuthentifiant", &TypeProfesseur::NumeroAuthentifiant},
      {"NumeroAuthentifiantENT", &TypeProfesseur::NumeroAuthentifiantENT},
      {"NumeroAuthentifiantTessarin", &TypeProfesseur::NumeroAuthentifiantTessarin},
      {"NumeroAutorisation", &TypeProfesseur::NumeroAutorisation},
      {"NumeroContraintes", &TypeProfesseur::NumeroContraintes},
      {"NumeroMatierePref", &TypeProfesseur::NumeroMatierePref},
      {"NumeroStatut", &TypeProfesseur::NumeroStatut},
  };
  const uint32_t numero = FBase.CreerProfesseur(u"Dupont", u"Anne");
  for (const Cas& c : cas) {
    TypeProfesseur professeur = Lire(numero);
    professeur.*c.champ = 0;
    EXPECT_THROW(FTable.Modifier(numero, professeur), EExceptionReferencementInvalide) << c.nom;
  }
  // Fields that may be null.
  Modifier(numero, [](TypeProfesseur& AProfesseur) {
    AProfesseur.NumeroAuthentifiantCAS = 0;
    AProfesseur.NumeroCoordonnees = 0;
    AProfesseur.NumeroInspecteur = 0;
  });
  TypeProfesseur professeur = Lire(numero);
  professeur.NumeroGrade = 77;
  EXPECT_THROW(FTable.Modifier(numero, professeur), EExceptionReferencementInvalide);

  // The creator must fill the credentials and constraints that the defaults
  // leave at 0, unless the table tolerates null references.
  TypeProfesseur nouveau;
  FTable.InitialiserArticle(nouveau);
  nouveau.Nom = u"Martin";
  EXPECT_THROW(FTable.Creer(nouveau), EExceptionReferencementInvalide);
  FTable.SetToleranceReferencesNulles(true);
  EXPECT_NE(FTable.Creer(nouveau), 0u);
}

TEST_F(TableTrv_ProfesseurTest, NomPrenomUniques) {
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  EXPECT_THROW(FBase.CreerProfesseur(u"Dupont", u"Anne"), EExceptionCreationImpossible);
  EXPECT_EQ(FTable.NumeroProfesseurDeNomPrenom(u"Dupont", u"Anne"), dupont);
  EXPECT_EQ(FTable.NumeroProfesseurDeNomPrenom(u"Dupont", u"Paul"), 0u);
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeNomPrenom(u" Dupont  ", u"Anne ")), Un(dupont));
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeNomPrenom(u"Dupond", u"Anne")), "[]");
}

TEST(TableTrv_ProfesseurReserves, ZeroProtegeTantQuUnNumeroReserveManque) {
  TBaseProfesseursEssai base;
  TXiProfesseur& table = *base.Professeurs;
  EXPECT_FALSE(table.EstModifiable(0));
  EXPECT_FALSE(table.EstSupprimable(0));
  EXPECT_TRUE(table.EstModifiable(1));
  table.SetNumeroProfesseurVide(1);
  EXPECT_FALSE(table.EstModifiable(0));  // the teacher not yet designated is still 0
  EXPECT_FALSE(table.EstModifiable(1));
  table.SetNumeroProfesseurNonDesigne(2);
  EXPECT_TRUE(table.EstModifiable(0));
  EXPECT_FALSE(table.EstSupprimable(2));
  EXPECT_FALSE(table.EstProfesseurNonReserve(2));
  EXPECT_TRUE(table.EstProfesseurNonReserve(3));
}

TEST_F(TableTrv_ProfesseurTest, ProfesseursReservesProteges) {
  const uint32_t nonDesigne = FBase.CreerProfesseur(u"- Non encore désigné -", u"");
  FTable.SetNumeroProfesseurNonDesigne(nonDesigne);
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  EXPECT_FALSE(FTable.EstModifiable(FBase.ProfesseurVide));
  EXPECT_FALSE(FTable.EstSupprimable(FBase.ProfesseurVide));
  EXPECT_FALSE(FTable.EstModifiable(nonDesigne));
  EXPECT_FALSE(FTable.EstSupprimable(nonDesigne));
  EXPECT_TRUE(FTable.EstModifiable(dupont));
  EXPECT_TRUE(FTable.EstSupprimable(dupont));

  FTable.Vider();
  EXPECT_EQ(FTable.GetNumeroProfesseurVide(), 0u);
  EXPECT_EQ(FTable.GetNumeroProfesseurNonDesigne(), 0u);
}

TEST_F(TableTrv_ProfesseurTest, NumerosReservesSuiventLesTransactions) {
  const uint32_t vide = FBase.ProfesseurVide;
  FTable.DebuterTransaction();
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  FTable.SetNumeroProfesseurVide(dupont);
  FTable.SetNumeroProfesseurNonDesigne(dupont);
  FTable.Rollback();
  EXPECT_EQ(FTable.GetNumeroProfesseurVide(), vide);
  EXPECT_EQ(FTable.GetNumeroProfesseurNonDesigne(), 0u);

  FTable.DebuterTransaction();
  const uint32_t martin = FBase.CreerProfesseur(u"Martin", u"Luc");
  FTable.SetNumeroProfesseurNonDesigne(martin);
  FTable.Commit();
  EXPECT_EQ(FTable.GetNumeroProfesseurNonDesigne(), martin);
}

TEST_F(TableTrv_ProfesseurTest, ListesParReference) {
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  const uint32_t martin = FBase.CreerProfesseur(u"Martin", u"Luc");
  const TypeProfesseur lu = Lire(dupont);
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDAuthentifiant(lu.NumeroAuthentifiant)), Un(dupont));
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDAuthentifiantENT(lu.NumeroAuthentifiantENT)), Un(dupont));
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDAuthentifiantTessarin(lu.NumeroAuthentifiantTessarin)), Un(dupont));
  // The blank teacher was made with the defaults too.
  const std::string tous =
      "[" + std::to_string(FBase.ProfesseurVide) + ", " + std::to_string(dupont) + ", " + std::to_string(martin) + "]";
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDAutorisation(FBase.Profil1)), tous);
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeStatut(FBase.StatutDefinitif)), tous);
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeMatierePref(FBase.MatiereVide)), tous);

  // One row in each referenced table, put in Martin's field: the finder of
  // that field gives Martin alone.
  struct Cas {
    const char* nom;
    uint32_t TypeProfesseur::*champ;
    std::function<uint32_t()> creerCible;
    std::function<TypeListeCardinal(uint32_t)> finder;
  };
  TBaseProfesseursEssai& base = FBase;
  const Cas cas[] = {
      {"CAS", &TypeProfesseur::NumeroAuthentifiantCAS, [&] { return base.CreerAuthentifiant(); },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDAuthentifiantCAS(ANumero); }},
      {"Civilite", &TypeProfesseur::NumeroCivilite,
       [&] {
         TypeCivilite civilite{};
         civilite.Nom = u"M.";
         return base.Civilites->CreerArticle(civilite);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeCivilite(ANumero); }},
      {"Coordonnees", &TypeProfesseur::NumeroCoordonnees, [&] { return base.CreerCoordonnees(0, 0, u""); },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeCoordonnees(ANumero); }},
      {"Discipline", &TypeProfesseur::NumeroDiscipline,
       [&] {
         TypeDiscipline discipline{};
         discipline.Nom = u"LET";
         discipline.Libelle = u"Lettres";
         return base.Disciplines->CreerArticle(discipline);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeDiscipline(ANumero); }},
      {"DisciplineRecrut", &TypeProfesseur::NumeroDisciplineRecrut,
       [&] {
         TypeDiscipline discipline{};
         discipline.Ident = base.Disciplines->NouvelIdent();
         discipline.Nom = u"HIS";
         discipline.Libelle = u"Histoire";
         return base.Disciplines->CreerArticle(discipline);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeDisciplineRecrut(ANumero); }},
      {"FonctionProf", &TypeProfesseur::NumeroFonctionProf,
       [&] {
         TypeFonctionProf fonction{};
         fonction.Libelle = u"Documentaliste";
         return base.Fonctions->CreerArticle(fonction);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeFonctionProf(ANumero); }},
      {"Grade", &TypeProfesseur::NumeroGrade,
       [&] {
         TypeGrade grade{};
         grade.Libelle = u"Certifié";
         return base.Grades->CreerArticle(grade);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeGrade(ANumero); }},
      {"Inspecteur", &TypeProfesseur::NumeroInspecteur, [&] { return base.CreerInspecteur(u"Insp", u"Ecteur"); },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDInspecteur(ANumero); }},
      {"ModaliteAffectation", &TypeProfesseur::NumeroModaliteAffectation,
       [&] {
         TypeModaliteAffectation modalite{};
         modalite.Libelle = u"Poste fixe";
         return base.ModalitesAffectation->CreerArticle(modalite);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeModaliteAffectation(ANumero); }},
      {"ModaliteService", &TypeProfesseur::NumeroModaliteService,
       [&] {
         TypeModaliteService modalite{};
         modalite.Libelle = u"Temps plein";
         return base.ModalitesService->CreerArticle(modalite);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeModaliteService(ANumero); }},
      {"NatureSupport", &TypeProfesseur::NumeroNatureSupport,
       [&] {
         TypeNatureSupport nature{};
         nature.Libelle = u"Poste";
         return base.NaturesSupport->CreerArticle(nature);
       },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeNatureSupport(ANumero); }},
      {"VilleNaissance", &TypeProfesseur::NumeroVilleNaissance, [&] { return base.CreerVille(u"Quimper"); },
       [&](uint32_t ANumero) { return FTable.GetProfesseursDeVilleNaissance(ANumero); }},
  };
  for (const Cas& c : cas) {
    const uint32_t cible = c.creerCible();
    ASSERT_NE(cible, 0u) << c.nom;
    Modifier(martin, [&](TypeProfesseur& AProfesseur) { AProfesseur.*c.champ = cible; });
    EXPECT_EQ(NumerosEssai(c.finder(cible)), Un(martin)) << c.nom;
  }
}

TEST_F(TableTrv_ProfesseurTest, AutorisationDuProfesseurOuParDefaut) {
  TypeAutorisationProfesseur profil;
  FBase.Autorisations->InitialiserArticle(profil);
  profil.Libelle = u"Restreint";
  profil.DelaiDeconnexion = 600;
  const uint32_t restreint = FBase.Autorisations->CreerArticle(profil);
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  Modifier(dupont, [&](TypeProfesseur& AProfesseur) { AProfesseur.NumeroAutorisation = restreint; });

  TypeAutorisationProfesseur lu;
  FTable.GetAutorisation(dupont, lu);
  EXPECT_EQ(lu.Libelle, u"Restreint");
  EXPECT_EQ(lu.DelaiDeconnexion, 600u);

  TypeAutorisationProfesseur defauts;
  FBase.Autorisations->InitialiserArticle(defauts);
  FTable.GetAutorisation(999, lu);
  EXPECT_TRUE(lu.Libelle.empty());
  EXPECT_EQ(lu.DelaiDeconnexion, defauts.DelaiDeconnexion);
}

TEST_F(TableTrv_ProfesseurTest, CoordonneesDuProfesseurOuParDefaut) {
  const uint32_t ville = FBase.CreerVille(u"Brest");
  const uint32_t pays = FBase.CreerPays(u"FR");
  const uint32_t coordonnees = FBase.CreerCoordonnees(ville, pays, u"anne@ecole.fr");
  TypeCoordonnees modifiees;
  FBase.Coordonnees->LireArticle(coordonnees, modifiees);
  modifiees.EmailAutorise = true;
  FBase.Coordonnees->ModifierArticle(coordonnees, modifiees);
  const uint32_t avec = FBase.CreerProfesseur(u"Dupont", u"Anne", coordonnees);
  const uint32_t sans = FBase.CreerProfesseur(u"Martin", u"Luc");

  EXPECT_EQ(FTable.GetNumeroVille(avec), ville);
  EXPECT_EQ(FTable.GetNumeroPays(avec), pays);
  EXPECT_TRUE(FTable.GetEmailAutorise(avec));
  EXPECT_EQ(FTable.GetEmail(avec), u"anne@ecole.fr");
  EXPECT_EQ(FTable.GetNumeroVille(sans), 0u);
  EXPECT_FALSE(FTable.GetEmailAutorise(sans));
  TypeCoordonnees lues;
  FTable.GetCoordonnees(999, lues);
  EXPECT_TRUE(lues.CourrierPapierAutorise);  // the table's defaults
  EXPECT_EQ(FTable.GetNumeroVille(999), 0u);
  EXPECT_EQ(FTable.GetNumeroPays(0), 0u);
}

TEST_F(TableTrv_ProfesseurTest, IndicateursFauxPourUnProfesseurAbsent) {
  const uint32_t dupont = FBase.CreerProfesseur(u"Dupont", u"Anne");
  Modifier(dupont, [](TypeProfesseur& AProfesseur) {
    AProfesseur.RemplacantPotentiel = true;
    AProfesseur.ConsultationCDTAutorisee = true;
    AProfesseur.DestinataireInfosParent = true;
  });
  EXPECT_TRUE(FTable.EstRemplacantPotentiel(dupont));
  EXPECT_TRUE(FTable.EstConsultationCDTAutorisee(dupont));
  EXPECT_TRUE(FTable.EstDestinataireInfosGenerales(dupont));
  EXPECT_TRUE(FTable.EstDestinataireInfosParent(dupont));
  for (uint32_t absent : {0u, 999u}) {
    EXPECT_FALSE(FTable.EstRemplacantPotentiel(absent));
    EXPECT_FALSE(FTable.EstConsultationCDTAutorisee(absent));
    EXPECT_FALSE(FTable.EstDestinataireInfosGenerales(absent));
    EXPECT_FALSE(FTable.EstDestinataireInfosParent(absent));
  }
}

TEST_F(TableTrv_ProfesseurTest, NomPrenomApproche) {
  const uint32_t a = FBase.CreerProfesseur(u"Le Goff", u"Jean Pierre");
  const uint32_t b = FBase.CreerProfesseur(u"LE-GOFF", u"Jean-Pierre");
  FBase.CreerProfesseur(u"Le Goff", u"Jean");
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeNomPrenomApproche(u"legoff", u"JEANPIERRE")),
            "[" + std::to_string(a) + ", " + std::to_string(b) + "]");
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeNomPrenomApproche(u"Le Goff", u"Jeanne")), "[]");
}

TEST_F(TableTrv_ProfesseurTest, AuthentifiantsVillesEtPays) {
  const uint32_t brest = FBase.CreerVille(u"Brest");
  const uint32_t rennes = FBase.CreerVille(u"Rennes");
  const uint32_t fr = FBase.CreerPays(u"FR");
  const uint32_t be = FBase.CreerPays(u"BE");
  ASSERT_NE(be, 0u);
  const uint32_t a = FBase.CreerProfesseur(u"A", u"a", FBase.CreerCoordonnees(brest, fr, u"Salle@Ecole.fr"));
  const uint32_t b = FBase.CreerProfesseur(u"B", u"b", FBase.CreerCoordonnees(rennes, fr, u"salle@ecole.fr"));
  const uint32_t c = FBase.CreerProfesseur(u"C", u"c", FBase.CreerCoordonnees(brest, be, u"autre@ecole.fr"));

  EXPECT_EQ(
      NumerosEssai(FTable.GetAuthentifiantsDEmail(u"SALLE@ecole.fr")),
      "[" + std::to_string(Lire(a).NumeroAuthentifiant) + ", " + std::to_string(Lire(b).NumeroAuthentifiant) + "]");
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeVille(brest)),
            "[" + std::to_string(a) + ", " + std::to_string(c) + "]");
  EXPECT_EQ(FTable.NbProfesseursDeVille(brest), 2);
  EXPECT_EQ(FTable.NbProfesseursDeVille(rennes), 1);
  EXPECT_EQ(FTable.NbProfesseursDeVille(FBase.CreerVille(u"Vannes")), 0);
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDePays(fr)), "[" + std::to_string(a) + ", " + std::to_string(b) + "]");
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDePays(be)), Un(c));
  // The blank teacher has no contact details: town 0.
  EXPECT_EQ(NumerosEssai(FTable.GetProfesseursDeVille(0)), Un(FBase.ProfesseurVide));
}

}  // namespace

}  // namespace TableTrv_ProfesseurTest
