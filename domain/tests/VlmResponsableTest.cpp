#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/VlmResponsable.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"

namespace VlmResponsableTest {

using V = std::vector<std::string>;
using G = TypeGenreRessource;

std::string Liste(const TypeListeCardinal& AListe) { return TexteTableauEssai(AListe.VersTableau()); }

struct TFoyers {
  TFoyers() : B(0, true) {}
  uint32_t Civilite(const char16_t* ANom) {
    TypeCivilite civilite{};
    civilite.Nom = ANom;
    return CreerLigne(*B->XiCivilite(), civilite);
  }
  uint32_t Coordonnees(const char16_t* AAdresse1) {
    TypeCoordonnees coordonnees{};
    coordonnees.Adresse1 = AAdresse1;
    return CreerLigne(*B->XiCoordonnees(), coordonnees);
  }
  uint32_t Responsable(const char16_t* ANom, const char16_t* APrenoms, uint32_t ACivilite = 0,
                       uint32_t ACoordonnees = 0) {
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroCivilite = ACivilite;
    responsable.NumeroCoordonnees = ACoordonnees;
    responsable.IdPrv = cIdPrvResponsableAucun;
    return CreerLigne(*B->XiResponsable(), responsable);
  }
  uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, bool ABulletin, bool AAcces = false) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    relation.DestinataireBulletin = ABulletin;
    relation.AccesEspaceParents = AAcces;
    return CreerLigne(*B->XiRelationEleveResponsable(), relation);
  }
  uint32_t Eleve(const char16_t* ANom, const char16_t* APrenom) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    return CreerLigne(*B->XiEleve(), eleve);
  }
  TBaseCouranteEssai B;
};

TEST(TChaineResponsable, NomEtPrenomsSelonLeMode) {
  TFoyers f;
  TypeResponsable durand{};
  durand.Nom = u"DURAND";
  durand.Prenoms = u"Marie Claire";
  durand.NumeroCivilite = f.Civilite(u"Mme");
  TypeResponsable sansPrenom = durand;
  sansPrenom.Prenoms = u"";
  const struct {
    const char* Nom;
    const TypeResponsable* Responsable;
    TypeModeNomEtPrenom Mode;
    bool AvecCivilite;
    const char* Attendu;
  } cas[] = {
      {"nom avec civilité", &durand, MNP_Nom, true, "Mme DURAND"},
      {"nom", &durand, MNP_Nom, false, "DURAND"},
      {"prénoms", &durand, MNP_Prenom, true, "Mme Marie Claire"},
      {"nom et initiale, civilité perdue", &durand, MNP_Nom_IPrenom, true, "DURAND M."},
      {"initiales", &durand, MNP_INom_IPrenom, true, "DM"},
      {"initiale seule", &sansPrenom, MNP_INom_IPrenom, false, "D."},
      {"initiale et nom", &durand, MNP_IPrenom_Nom, false, "M. DURAND"},
      {"nom et prénoms", &durand, MNP_Nom_PremierPrenomFormatte, false, "DURAND Marie Claire"},
      {"prénoms et nom", &durand, MNP_PremierPrenomFormatte_Nom, true, "Mme Marie Claire DURAND"},
      {"civilité seule", &durand, MNP_Civ_Nom, true, "Mme"},
      {"autre mode", &durand, MNP_Civ_Nom, false, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VersUtf8(TChaineResponsable::StrNomEtPrenoms(*c.Responsable, c.Mode, c.AvecCivilite)), c.Attendu)
        << c.Nom;
  const uint32_t numero = f.Responsable(u"DURAND", u"Marie Claire", durand.NumeroCivilite);
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrNomEtPrenoms(numero, MNP_Nom_IPrenom, false)), "DURAND M.");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrCivilite(numero)), "Mme");
  EXPECT_THROW(TChaineResponsable::StrNomEtPrenoms(99, MNP_Nom, false), EExceptionArticleInexistant);
  EXPECT_THROW(TChaineResponsable::StrNom(99), EExceptionArticleInexistant);
  EXPECT_THROW(TChaineResponsable::StrNbEnfantsACharge(99), EExceptionArticleInexistant);
}

TEST(TChaineResponsable, Enfants) {
  TFoyers f;
  const uint32_t parent = f.Responsable(u"MARTIN", u"Paul");
  const uint32_t a = f.Eleve(u"MARTIN", u"ANNE");
  const uint32_t b = f.Eleve(u"MARTIN", u"BRUNO");
  const uint32_t c = f.Eleve(u"MARTIN", u"CLAIRE");
  f.B.Appartenance(G::Classe, f.B.Classe(u"6A"), a, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  f.Relation(a, parent, 1, true);
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrEleves(parent, false)), "Anne MARTIN");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrEleves(parent, true)), "Anne MARTIN (6A)");
  f.Relation(b, parent, 1, true);
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrEleves(parent, false)), "Anne MARTIN et Bruno MARTIN");
  f.Relation(c, parent, 0, false);
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrEleves(parent, true)),
            "Anne MARTIN (6A), Bruno MARTIN et Claire MARTIN");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrEleves(99, true)), "");
}

TEST(TChaineResponsable, IdentifiantsDesEnfantsPourLesCourriers) {
  TFoyers f;
  const uint32_t parent = f.Responsable(u"MARTIN", u"Paul");
  const uint32_t a = f.Eleve(u"MARTIN", u"ANNE");
  const uint32_t b = f.Eleve(u"MARTIN", u"BRUNO");
  f.Relation(a, parent, 1, true, false);
  f.Relation(b, parent, 2, true, false);
  // No relation opens the parents' space: nothing.
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrLoginEtMDPEleves(parent)), "");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrLoginElevesENT(parent)), "");
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_Tarvik;
  authentifiant.Login.SetLogin(u"amartin");
  authentifiant.MotDePasse.SetMotDePasse(u"secret1");
  TypeEleve eleve;
  f.B->XiEleve()->LireArticle(a, eleve);
  eleve.NumeroAuthentifiant = CreerLigne(*f.B->XiAuthentifiant(), authentifiant);
  f.B->XiEleve()->ModifierArticle(a, eleve);
  const uint32_t c = f.Eleve(u"MARTIN", u"CLAIRE");
  f.Relation(a, f.Responsable(u"AUTRE", u"X"), 1, true, true);
  const uint32_t parentAvecAcces = f.Responsable(u"MARTIN", u"Jeanne");
  f.Relation(a, parentAvecAcces, 2, true, true);
  f.Relation(c, parentAvecAcces, 0, false, true);
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrLoginEtMDPEleves(parentAvecAcces)),
            "Anne MARTIN\r\n   Identifiant de connexion : AMARTIN\r\n   Mot de passe : SECRET1\r\n"
            "Claire MARTIN\r\n   Identifiant de connexion : \r\n   Mot de passe : ");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrLoginElevesENT(parentAvecAcces)),
            "ANNE MARTIN\r\n   Identifiant VIRAMEL : \r\nCLAIRE MARTIN\r\n   Identifiant VIRAMEL : ");
}

TEST(TGestionResponsable, DestinatairePourTous) {
  TFoyers f;
  const uint32_t x = f.Eleve(u"X", u"");
  const uint32_t y = f.Eleve(u"Y", u"");
  const uint32_t p = f.Responsable(u"P", u"");
  const uint32_t relationX = f.Relation(x, p, 1, true);
  f.Relation(y, p, 0, false);
  bool pourTous = false;
  // Legal guardian: only his legal relations count.
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(p, pourTous));
  EXPECT_TRUE(pourTous);
  TypeRelationEleveResponsable relation;
  f.B->XiRelationEleveResponsable()->LireArticle(relationX, relation);
  relation.DestinataireBulletin = false;
  f.B->XiRelationEleveResponsable()->ModifierArticle(relationX, relation);
  EXPECT_FALSE(TGestionResponsable::EstDestinataireBulletin(p, pourTous));
  EXPECT_FALSE(pourTous);
  // Nobody's legal guardian: every relation counts.
  const uint32_t q = f.Responsable(u"Q", u"");
  f.Relation(x, q, 0, true);
  f.Relation(y, q, 0, false);
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(q, pourTous));
  EXPECT_FALSE(pourTous);
  pourTous = true;
  EXPECT_FALSE(TGestionResponsable::EstDestinataireBulletin(99, pourTous));
  EXPECT_FALSE(pourTous);
  EXPECT_TRUE(TGestionResponsable::EstResponsableLegal1(p));
  EXPECT_FALSE(TGestionResponsable::EstResponsableLegal2(p));
  EXPECT_TRUE(TGestionResponsable::EstResponsableLegalAutre(q));
  EXPECT_FALSE(TGestionResponsable::EstResponsableAccesParent(q));
  EXPECT_FALSE(TGestionResponsable::EMailAutorise(99));
  EXPECT_EQ(TGestionResponsable::IdPrv(p), cIdPrvResponsableAucun);
  EXPECT_EQ(TGestionResponsable::IdPrv(99), 0u);
  EXPECT_THROW(TGestionResponsable::EstDestinataireInfosGenerales(99), EExceptionArticleInexistant);
}

TEST(TListeResponsable, SuitesDeNomsArreteesAuPremierEcart) {
  TFoyers f;
  const uint32_t rueA = f.Coordonnees(u"1 rue A");
  const uint32_t rueB = f.Coordonnees(u"2 rue B");
  const uint32_t rueA2 = f.Coordonnees(u"1 RUE A");
  const uint32_t premier = f.Responsable(u"DURAND", u"Marie", 1, rueA);
  const uint32_t second = f.Responsable(u"DURAND", u"Marie", 2, rueB);
  const uint32_t troisieme = f.Responsable(u"DURAND", u"Marie", 3, rueA2);
  const uint32_t autre = f.Responsable(u"DURAND", u"Paul");
  f.Responsable(u"DURANDE", u"Marie");
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticlesDeNom(u"durand")),
            TexteTableauEssai({premier, second, troisieme, autre}));
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticlesDeNomEtPrenom(u"Durand", u"marie")),
            TexteTableauEssai({premier, second, troisieme}));
  // The third would match, but the run ends at the second.
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(u"DURAND", u"Marie", u"1 rue a")),
            TexteTableauEssai({premier}));
  EXPECT_EQ(TResponsable::GetArticleNumero(u"DURAND", u"Marie", u"1 rue A"), premier);
  EXPECT_EQ(TResponsable::GetArticleNumero(u"DURAND", u"Marie", u"2 rue B"), 0u);
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"DURANC"), premier);
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"ZZ"), 0u);
}

TEST(TResponsable, ParEleveNomEtCivilite) {
  TFoyers f;
  const uint32_t eleve = f.Eleve(u"E", u"");
  const uint32_t mme = f.Responsable(u"DURAND", u"Marie", 1);
  const uint32_t m = f.Responsable(u"DURAND", u"Marie", 2);
  f.Responsable(u"DURAND", u"Marie", 3);
  f.Relation(eleve, mme, 1, true);
  f.Relation(eleve, m, 2, true);
  EXPECT_EQ(TResponsable::GetArticleNumero(eleve, u"durand", u"marie", 1), mme);
  // Linked but of another civility: the last one met.
  EXPECT_EQ(TResponsable::GetArticleNumero(eleve, u"DURAND", u"Marie", 7), m);
  EXPECT_EQ(TResponsable::GetArticleNumero(0, u"DURAND", u"Marie", 1), 0u);
  EXPECT_EQ(TResponsable::GetNombreDArticles(), 3);
}

TEST(TGestionExtractionResponsable, DrapeauxLocauxSansService) {
  TFoyers f;
  TServicesDomaineEssai services(f.B.Base);
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  const uint32_t b = f.Responsable(u"B", u"");
  const uint32_t a = f.Responsable(u"A", u"");
  const uint32_t c = f.Responsable(u"C", u"");
  f.Relation(f.Eleve(u"E", u""), c, 1, true);
  TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(true);
  EXPECT_EQ(TListeResponsable::GetNombreExtraits(), 3);
  TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes({b}, true);
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticleExtraitEtNomsASC()), TexteTableauEssai({b}));
  TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage({a}, false);
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticleExtraitEtNomsASC()), TexteTableauEssai({b, c}));
  TGestionExtractionResponsable::ExtraireLesResponsablesNonAffectes();
  EXPECT_EQ(Liste(TListeResponsable::GetListeArticleExtraitEtNomsASC()), TexteTableauEssai({a, b}));
  EXPECT_TRUE(TGestionExtractionResponsable::EstExtrait(a));
  EXPECT_FALSE(TGestionExtractionResponsable::EstExtrait(99));
  EXPECT_TRUE(services.Appels().empty());
  const TypeListeCardinal idents = TGestionExtractionResponsable::GetListeDIdentDeTousLesArticles();
  EXPECT_EQ(Liste(idents), TexteTableauEssai({f.B->XiResponsable()->GetIdentDeNumero(b),
                                               f.B->XiResponsable()->GetIdentDeNumero(a),
                                               f.B->XiResponsable()->GetIdentDeNumero(c)}));
}

TEST(TGestionResponsable, SuppressionApresChargementAvant11_0_0_5) {
  for (const std::vector<uint8_t>& version : {std::vector<uint8_t>{11, 0, 0, 4}, std::vector<uint8_t>{11, 0, 0, 5}}) {
    TJournauxDomaineInscrits journaux;
    TFoyers f;
    TServicesDomaineEssai services(f.B.Base);
    const uint32_t seul = f.Responsable(u"SEUL", u"");
    const uint32_t parent = f.Responsable(u"PARENT", u"");
    f.Relation(f.Eleve(u"E", u""), parent, 1, true);
    const uint32_t ident = f.B->XiResponsable()->GetIdentDeNumero(seul);
    TGestionResponsable::TraitementApresChargementBase(Type_ProduitMorvaneKelsa::CreerVersion(version), nullptr);
    if (version[3] == 5) {
      EXPECT_TRUE(services.Appels().empty());
      EXPECT_TRUE(f.B->XiResponsable()->ArticleExiste(seul));
      continue;
    }
    EXPECT_EQ(services.Appels(), (V{"Responsable.SupprimerTableau " + TexteTableauEssai({seul}) + " 1"}));
    EXPECT_FALSE(f.B->XiResponsable()->ArticleExiste(seul));
    EXPECT_TRUE(f.B->XiResponsable()->ArticleExiste(parent));
    EXPECT_EQ(journaux.Lignes(), (V{"Base|Informations|Suppression après le chargement de la base|Responsable d'ident " +
                                    std::to_string(ident) + " : aucun élève ne lui est rattaché"}));
  }
}

TEST(TListeResponsable, AdressesEtPays) {
  TFoyers f;
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"3 Rue Haute";
  coordonnees.CodePostal = u"69001";
  coordonnees.NumeroPays = 5;
  coordonnees.TelephoneFixe = u"0102030405";
  const uint32_t c1 = CreerLigne(*f.B->XiCoordonnees(), coordonnees);
  coordonnees.Adresse1 = u"3 RUE HAUTE";
  const uint32_t c2 = CreerLigne(*f.B->XiCoordonnees(), coordonnees);
  coordonnees.Adresse1 = u"3 Rue Haute ";
  const uint32_t c3 = CreerLigne(*f.B->XiCoordonnees(), coordonnees);
  const uint32_t p1 = f.Responsable(u"P1", u"", 0, c1);
  const uint32_t p2 = f.Responsable(u"P2", u"", 0, c2);
  const uint32_t p3 = f.Responsable(u"P3", u"", 0, c3);
  EXPECT_TRUE(TListeResponsable::LesResponsablesOntLaMemeAdresse(p1, p2));
  EXPECT_FALSE(TListeResponsable::LesResponsablesOntLaMemeAdresse(p1, p3));
  EXPECT_FALSE(TListeResponsable::LesResponsablesOntLaMemeAdresse(p1, 99));
  EXPECT_TRUE(TListeResponsable::PaysNumeroUtilise(5));
  EXPECT_FALSE(TListeResponsable::PaysNumeroUtilise(6));
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrTelFixe(p1, true)), "01 02 03 04 05");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrTelFixe(p1, false)), "0102030405");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrTelFixe(99, true)), "");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrAdresse1(p2)), "3 RUE HAUTE");
  EXPECT_EQ(VersUtf8(TChaineResponsable::StrCodePostal(99)), "");
}

}  // namespace VlmResponsableTest
