// The business checks of next year's forecast structures, class
// structures, alignments and their links, over the generated school base
// read anew for each case with the product's local services: each fault
// reported under 13 with its text and repaired through the services, then
// 12 finding nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/Erreur.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "verification/VerificationsTrv_StructuresPrevisionnel.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/ServiceRefuseEssai.h"

namespace VerificationsTrv_StructuresPrevisionnelTest {

namespace {

using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;
constexpr int32_t cSansCouleur = 536870911;
constexpr int32_t cRouge = 0x000000FF;

using TNumeros = std::map<std::string, uint32_t>;

// ATexte with every "{nom}" replaced by the number of that name.
std::string Remplir(std::string ATexte, const TNumeros& ANumeros) {
  for (const auto& [nom, numero] : ANumeros) {
    const std::string cle = "{" + nom + "}";
    const std::string valeur = std::to_string(numero);
    for (size_t p = ATexte.find(cle); p != std::string::npos; p = ATexte.find(cle, p + valeur.size()))
      ATexte.replace(p, cle.size(), valeur);
  }
  return ATexte;
}

std::string Verifier(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  EnregistrerVerificationsStructuresPrevisionnel();
  return BaseScolaireVerifieeEssai::VerifierTable(ABase, ATable, AOptions);
}

std::string Entete(const std::string& AVerificateur) {
  return "DETECTION PROBLEMES VERIFICATIONS METIERS (" + AVerificateur + ")\r\n";
}

std::vector<uint32_t> Numeros(TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

std::vector<uint32_t> Liste(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> resultat;
  for (int32_t i = 0; i < AListe.Count(); ++i) resultat.push_back(AListe.Element(i));
  return resultat;
}

// The row as the table holds it.
template <class T>
T Lu(const TXiClientServeur<T>& ATable, uint32_t ANumero) {
  T ligne;
  ATable.LireArticle(ANumero, ligne);
  return ligne;
}

template <class TTable, class TRecord>
void Changer(TTable& ATable, uint32_t ANumero, const std::function<void(TRecord&)>& AChangement) {
  TRecord record;
  ATable.LireArticle(ANumero, record);
  AChangement(record);
  ASSERT_TRUE(ATable.Modifier(ANumero, record));
}

// The last class structure of the split kind; 0 when none.
uint32_t StructureClassePrevDedoublee(TBaseXiVlm& B) {
  uint32_t dedoublee = 0;
  for (const uint32_t c : Numeros(*B.XiStructureClassePrev()))
    if (Lu(*B.XiStructureClassePrev(), c).GenreDuree == gdpDedoublee) dedoublee = c;
  return dedoublee;
}

// A forecast class left lacking a service for a relation of its MEF (the
// last service-MEF row goes): the class ("p"), the relation ("r") and the
// class's first MEF row ("k").
TNumeros ClassePrevSansServiceDeRelation(TBaseXiVlm& B) {
  TXiRelationServicePrevisionnelMatiereMEF& lignes = *B.XiRelationServicePrevisionnelMatiereMEF();
  const uint32_t ligne = Numeros(lignes).back();
  const TypeRelationServicePrevisionnelMatiereMEF enlevee = Lu(lignes, ligne);
  const TypeServicePrevisionnel service = Lu(*B.XiServicePrevisionnel(), enlevee.NumeroServicePrev);
  lignes.Supprimer(ligne);
  const uint32_t k = B.XiRelationClassePrevMEF()->NumerosRelationsDeClassePrev(service.NumeroClassePrev).Element(0);
  return {{"k", k}, {"p", service.NumeroClassePrev}, {"r", enlevee.NumeroRelationMatiereMEF}};
}

// The first forecast structure of the kind with exactly ALiens links.
uint32_t StructureAvecLiens(TBaseXiVlm& B, TypeGenreDureePrev AGenre, int32_t ALiens) {
  for (const uint32_t s : Numeros(*B.XiStructurePRV())) {
    TypeStructurePRV structure;
    B.XiStructurePRV()->LireArticle(s, structure);
    if (structure.GenreDuree == AGenre &&
        B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(s).Count() == ALiens)
      return s;
  }
  return 0;
}

uint32_t RelationDuLien(TBaseXiVlm& B, uint32_t ALien) {
  TypeRelationStructureMatiereMEF lien;
  B.XiRelationStructureMatiereMEF()->LireArticle(ALien, lien);
  return lien.NumeroRelationMatiereMEF;
}

uint32_t LigneDiscipline(TBaseXiVlm& B, uint32_t AStructure, uint32_t AIndice, TypeGenreStructure AGenre,
                         uint32_t ADiscipline) {
  TypeRelationDisciplineStructurePRV ligne;
  B.XiRelationDisciplineStructurePRV()->InitialiserArticle(ligne);
  ligne.NumeroStructure = AStructure;
  ligne.IndiceStructure = AIndice;
  ligne.GenreStructure = AGenre;
  ligne.NumeroDiscipline = ADiscipline;
  return B.XiRelationDisciplineStructurePRV()->Creer(ligne);
}

std::vector<uint32_t> LignesDuGenre(TBaseXiVlm& B, uint32_t AStructure, TypeGenreStructure AGenre) {
  TCardinalDynArray lignes;
  B.XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructureEtGenre(AStructure, AGenre, lignes);
  return std::vector<uint32_t>(lignes.begin(), lignes.end());
}

// A father forecast service with class structures (the generator gives
// them to the first forecast class's services).
uint32_t PereAvecStructures(TBaseXiVlm& B) {
  for (const uint32_t s : Numeros(*B.XiServicePrevisionnel()))
    if (B.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(s).Count() > 0) return s;
  return 0;
}

// A forecast alignment with its one service (a son service).
uint32_t AlignementAUnService(TBaseXiVlm& B) {
  for (const uint32_t a : Numeros(*B.XiAlignementPrevisionnel()))
    if (B.XiServicePrevisionnel()->NombreServicesDAlignement(a) == 1) return a;
  return 0;
}

uint32_t ServiceDAlignement(TBaseXiVlm& B, uint32_t AAlignement) {
  const TypeEnsembleCardinal services = B.XiServicePrevisionnel()->NumerosServicesDAlignement(AAlignement);
  return services.Count() > 0 ? services.Element(0) : 0;
}

uint32_t AlignementMatiereDAlignement(TBaseXiVlm& B, uint32_t AAlignement) {
  const TypeListeCardinal lignes =
      B.XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDAlignement(AAlignement);
  return lignes.Count() > 0 ? lignes.Element(0) : 0;
}

void SupprimerProfesseursDAlignementMatiere(TBaseXiVlm& B, uint32_t AAlignementMatiere) {
  for (const uint32_t p : Liste(B.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(AAlignementMatiere)))
    B.XiProfesseurPrevisionnel()->Supprimer(p);
}

// The alignment left without service nor subject row (what refers to it
// but its course).
void ViderAlignement(TBaseXiVlm& B, uint32_t AAlignement) {
  const uint32_t service = ServiceDAlignement(B, AAlignement);
  Changer<TXiServicePrevisionnel, TypeServicePrevisionnel>(
      *B.XiServicePrevisionnel(), service, [](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = 0; });
  for (const uint32_t m :
       Liste(B.XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDAlignement(AAlignement))) {
    SupprimerProfesseursDAlignementMatiere(B, m);
    B.XiAlignementMatierePrevisionnel()->Supprimer(m);
  }
}

using ServiceRefuseEssai::TRefus;

// A case: the damage (its numbers named for the texts), the account under
// 13, and what the base holds afterwards.
struct TCas {
  const char* Nom;
  const char16_t* Table;
  std::function<void(TBaseXiVlm&, TNumeros&)> Abimer;
  std::string Rapport;
  std::function<void(TBaseXiVlm&, const TNumeros&)> Apres;
};

void Jouer(const std::vector<TCas>& ACas) {
  for (const TCas& c : ACas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    TNumeros numeros;
    c.Abimer(B.Base(), numeros);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(Verifier(B.Base(), c.Table, cCorrection), Remplir(c.Rapport, numeros));
    EXPECT_EQ(Verifier(B.Base(), c.Table, cDetection), "");
    if (c.Apres) c.Apres(B.Base(), numeros);
  }
}

}  // namespace

// The generated base holds sound forecast rows: none of the eight
// verifiers finds anything.
TEST(StructuresPrevisionnel, BaseGenereeSaine) {
  TBaseScolaireVerifiee B;
  for (const char16_t* table :
       {u"TXiStructurePRV", u"TXiStructureClassePrev", u"TXiAlignementPrevisionnel",
        u"TXiAlignementMatierePrevisionnel", u"TXiRelationServicePrevisionnelMatiereMEF",
        u"TXiRelationStructureMatiereMEF", u"TXiRelationStructureServiceClassePrev", u"TXiRelationClassePrevMEF"}) {
    SCOPED_TRACE(VersUtf8(table));
    EXPECT_EQ(Verifier(B.Base(), table, cDetection), "");
  }
  EXPECT_GT(B.Base().XiStructurePRV()->NbArticles(), 0);
  EXPECT_GT(B.Base().XiAlignementPrevisionnel()->NbArticles(), 0);
  EXPECT_GT(B.Base().XiStructureClassePrev()->NbArticles(), 0);
}

// Forecast structures: level, discipline rows per kind, links to
// subject-MEF relations and durations.
TEST(StructuresPrevisionnel, StructuresPRV) {
  const std::string entete = Entete("TVerificateurStructurePRV");
  const std::string nombre =
      "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro {s}";
  const std::vector<TCas> cas = {
      {"a level that none of its subject's MEF has: deleted with its links and discipline rows", u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 2);
         TypeStructurePRV structure;
         B.XiStructurePRV()->LireArticle(N["s"], structure);
         for (const uint32_t niveau : Numeros(*B.XiNiveau()))
           if (niveau != structure.NumeroNiveau) N["niveau"] = niveau;
         ASSERT_NE(N["niveau"], 0u);
         // Its links and discipline rows refer to it: the table alone would
         // refuse to let it go.
         ASSERT_EQ(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N["s"]).Count(), 2);
         N["ligne"] = LigneDiscipline(B, N["s"], 1, GS_Groupe, 0);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"],
                                                    [&](TypeStructurePRV& S) { S.NumeroNiveau = N["niveau"]; });
       },
       entete + "Cohérence niveau incorrecte  pour la StructurePRV numéro {s}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiStructurePRV()->ArticleExiste(N.at("s")));
         EXPECT_EQ(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N.at("s")).Count(), 0);
         EXPECT_FALSE(B.XiRelationDisciplineStructurePRV()->ArticleExiste(N.at("ligne")));
       }},
      {"three classes, one class row, relations of disciplines d1 then d2: rows 2 and 3 made with d1",
       u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 2);
         ASSERT_NE(N["s"], 0u);
         const std::vector<uint32_t> disciplines = Numeros(*B.XiDiscipline());
         ASSERT_GE(disciplines.size(), 2u);
         N["d1"] = disciplines[disciplines.size() - 1];
         N["d2"] = disciplines[disciplines.size() - 2];
         const std::vector<uint32_t> liens =
             Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N["s"]));
         Changer<TXiRelationMatiereMEF, TypeRelationMatiereMEF>(
             *B.XiRelationMatiereMEF(), RelationDuLien(B, liens[0]),
             [&](TypeRelationMatiereMEF& R) { R.NumeroDiscipline = N["d1"]; });
         Changer<TXiRelationMatiereMEF, TypeRelationMatiereMEF>(
             *B.XiRelationMatiereMEF(), RelationDuLien(B, liens[1]),
             [&](TypeRelationMatiereMEF& R) { R.NumeroDiscipline = N["d2"]; });
         N["l1"] = LigneDiscipline(B, N["s"], 1, GS_Classe, N["d2"]);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"],
                                                    [](TypeStructurePRV& S) { S.NombreClasses = 3; });
       },
       entete + nombre,
       [](TBaseXiVlm& B, const TNumeros& N) {
         const std::vector<uint32_t> lignes = LignesDuGenre(B, N.at("s"), GS_Classe);
         ASSERT_EQ(lignes.size(), 3u);
         EXPECT_EQ(lignes[0], N.at("l1"));
         for (uint32_t i = 1; i < 3; ++i) {
           TypeRelationDisciplineStructurePRV ligne;
           B.XiRelationDisciplineStructurePRV()->LireArticle(lignes[i], ligne);
           EXPECT_EQ(ligne.IndiceStructure, i + 1);
           EXPECT_EQ(ligne.NumeroDiscipline, N.at("d1"));
         }
       }},
      {"one group, three group rows: the rows at positions 1 and 2 go", u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 1);
         ASSERT_NE(N["s"], 0u);
         N["g1"] = LigneDiscipline(B, N["s"], 1, GS_Groupe, 0);
         N["g2"] = LigneDiscipline(B, N["s"], 2, GS_Groupe, 0);
         N["g3"] = LigneDiscipline(B, N["s"], 3, GS_Groupe, 0);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"],
                                                    [](TypeStructurePRV& S) { S.NombreGroupes = 1; });
       },
       entete + nombre,
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(LignesDuGenre(B, N.at("s"), GS_Groupe), std::vector<uint32_t>{N.at("g1")});
         EXPECT_FALSE(B.XiRelationDisciplineStructurePRV()->ArticleExiste(N.at("g2")));
         EXPECT_FALSE(B.XiRelationDisciplineStructurePRV()->ArticleExiste(N.at("g3")));
       }},
      {"both kinds wrong: reported with both beneath; the surplus group row goes, the class rows cannot be made "
       "without a discipline: deleted on the next pass",
       u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 1);
         ASSERT_NE(N["s"], 0u);
         // Nothing can be made without a link; the link check comes later.
         for (const uint32_t lien : Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N["s"])))
           B.XiRelationStructureMatiereMEF()->Supprimer(lien);
         N["g1"] = LigneDiscipline(B, N["s"], 1, GS_Groupe, 0);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"],
                                                    [](TypeStructurePRV& S) { S.NombreClasses = 2; });
       },
       entete + nombre + "\r\n" + nombre + "\r\n" + nombre + "\r\n" + nombre +
           "\r\nSuppression de la StructurePRV numéro {s}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiStructurePRV()->ArticleExiste(N.at("s")));
         EXPECT_FALSE(B.XiRelationDisciplineStructurePRV()->ArticleExiste(N.at("g1")));
       }},
      {"no link to a subject-MEF relation: the level's relations of its subject and modality are linked",
       u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 2);
         ASSERT_NE(N["s"], 0u);
         const std::vector<uint32_t> liens =
             Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N["s"]));
         N["r1"] = RelationDuLien(B, liens[0]);
         N["r2"] = RelationDuLien(B, liens[1]);
         for (const uint32_t lien : liens) B.XiRelationStructureMatiereMEF()->Supprimer(lien);
       },
       entete + "Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro {s}\r\n"
                "Création relation pour la StructurePRV numéro {s}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         std::vector<uint32_t> relations =
             Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsMatiereMEFDeStructure(N.at("s")));
         std::sort(relations.begin(), relations.end());
         EXPECT_EQ(relations,
                   (std::vector<uint32_t>{std::min(N.at("r1"), N.at("r2")), std::max(N.at("r1"), N.at("r2"))}));
       }},
      {"one of two linked relations of another class duration: that link alone is detached", u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 2);
         ASSERT_NE(N["s"], 0u);
         const std::vector<uint32_t> liens =
             Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N["s"]));
         N["garde"] = liens[0];
         N["detache"] = liens[1];
         Changer<TXiRelationMatiereMEF, TypeRelationMatiereMEF>(
             *B.XiRelationMatiereMEF(), RelationDuLien(B, liens[1]), [](TypeRelationMatiereMEF& R) {
               R.DureeClasseEtablissement = R.DureeClasseEtablissement + TypeDuree::DepuisReel(1.0 / 48);
             });
       },
       entete + "DureeMEF incohérente avec MatiereMef pour la structurePRV {s}\r\n"
                "Detachement/Suppression de la StructurePRV {s}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_TRUE(B.XiStructurePRV()->ArticleExiste(N.at("s")));
         EXPECT_EQ(Liste(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N.at("s"))),
                   std::vector<uint32_t>{N.at("garde")});
         EXPECT_FALSE(B.XiRelationStructureMatiereMEF()->ArticleExiste(N.at("detache")));
       }},
      {"a reduced structure whose relation has another reduced duration: detached, and gone with its last link",
       u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 1);
         ASSERT_NE(N["s"], 0u);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"],
                                                    [](TypeStructurePRV& S) { S.GenreDuree = gdpReduite; });
       },
       entete + "DureeMEF incohérente avec MatiereMef pour la structurePRV {s}\r\n"
                "Detachement/Suppression de la StructurePRV {s}",
       [](TBaseXiVlm& B, const TNumeros& N) { EXPECT_FALSE(B.XiStructurePRV()->ArticleExiste(N.at("s"))); }},
      {"a duration apart by less than the tolerance of durations: the same", u"TXiStructurePRV",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["s"] = StructureAvecLiens(B, gdpClasse, 2);
         ASSERT_NE(N["s"], 0u);
         Changer<TXiStructurePRV, TypeStructurePRV>(*B.XiStructurePRV(), N["s"], [](TypeStructurePRV& S) {
           S.DureeMEF = TypeDuree::DepuisReel(static_cast<double>(S.DureeMEF) * (1 + 1e-14));
         });
       },
       "",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(B.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(N.at("s")).Count(), 2);
       }},
  };
  Jouer(cas);
}

// Class structures: a service, two structures when split, a sound
// grouping.
TEST(StructuresPrevisionnel, StructuresClassePrev) {
  const std::string entete = Entete("TVerificateurStructureClassePrev");
  const std::vector<TCas> cas = {
      {"no forecast service: deleted", u"TXiStructureClassePrev",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t pere = PereAvecStructures(B);
         ASSERT_NE(pere, 0u);
         N["c"] = B.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(pere).Element(0);
         for (const uint32_t lien :
              Liste(B.XiRelationStructureServiceClassePrev()->NumerosRelationsDeStructure(N["c"])))
           B.XiRelationStructureServiceClassePrev()->Supprimer(lien);
       },
       entete + "Aucun service prev associé à la StructureClassePrev  numéro {c}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) { EXPECT_FALSE(B.XiStructureClassePrev()->ArticleExiste(N.at("c"))); }},
      {"split with three structures: set to two", u"TXiStructureClassePrev",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["c"] = StructureClassePrevDedoublee(B);
         ASSERT_NE(N["c"], 0u);
         Changer<TXiStructureClassePrev, TypeStructureClassePrev>(
             *B.XiStructureClassePrev(), N["c"], [](TypeStructureClassePrev& S) { S.NombreStructures = 3; });
       },
       entete + "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro {c}\r\n"
                "Correction nb. strucures ded. pour la StructureClassePrev numéro {c}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(Lu(*B.XiStructureClassePrev(), N.at("c")).NombreStructures, 2u);
       }},
      {"grouping two services of different subjects: the grouping is undone", u"TXiStructureClassePrev",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t pere = PereAvecStructures(B);
         ASSERT_NE(pere, 0u);
         TypeServicePrevisionnel premier;
         B.XiServicePrevisionnel()->LireArticle(pere, premier);
         for (const uint32_t s : Numeros(*B.XiServicePrevisionnel())) {
           TypeServicePrevisionnel autre;
           B.XiServicePrevisionnel()->LireArticle(s, autre);
           if (N["autre"] == 0 && s != pere && autre.EstPere && autre.NumeroMatiere != premier.NumeroMatiere)
             N["autre"] = s;
         }
         ASSERT_NE(N["autre"], 0u);
         N["c"] = B.XiRelationStructureServiceClassePrev()->NumeroStructureDeServiceEtGenreDuree(pere, gdpClasse);
         ASSERT_NE(N["c"], 0u);
         TypeRelationStructureServiceClassePrev lien;
         B.XiRelationStructureServiceClassePrev()->InitialiserArticle(lien);
         lien.NumeroStructure = N["c"];
         lien.NumeroService = N["autre"];
         ASSERT_NE(B.XiRelationStructureServiceClassePrev()->Creer(lien), 0u);
         N["pere"] = pere;
       },
       entete + "Incohérence dans le regroupement pour la StructureClassePrev numéro {c}\r\n"
                "Suppression du regroupement pour la StructureClassePrev numéro  {c}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         // Each service has a class structure of its own again.
         for (const char* service : {"pere", "autre"}) {
           const uint32_t c =
               B.XiRelationStructureServiceClassePrev()->NumeroStructureDeServiceEtGenreDuree(N.at(service), gdpClasse);
           ASSERT_NE(c, 0u);
           EXPECT_EQ(B.XiRelationStructureServiceClassePrev()->NumerosServicesDeStructure(c).Count(), 1);
         }
       }},
  };
  Jouer(cas);
}

// Forecast alignments: the subject and colour of an alignment of one
// service, its course and its services.
TEST(StructuresPrevisionnel, AlignementsPrevisionnels) {
  const std::string entete = Entete("TVerificateurAlignementPrevisionnel");
  const std::vector<TCas> cas = {
      {"one service, red: no colour", u"TXiAlignementPrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["a"] = AlignementAUnService(B);
         ASSERT_NE(N["a"], 0u);
         Changer<TXiAlignementPrevisionnel, TypeAlignementPrevisionnel>(
             *B.XiAlignementPrevisionnel(), N["a"], [](TypeAlignementPrevisionnel& A) { A.Couleur = cRouge; });
       },
       entete + "Couleur incorrect pour le AlignementPrevisionnel Numéro = {a}\r\nModification article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(Lu(*B.XiAlignementPrevisionnel(), N.at("a")).Couleur, cSansCouleur);
       }},
      {"two services, red: kept", u"TXiAlignementPrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["a"] = AlignementAUnService(B);
         ASSERT_NE(N["a"], 0u);
         TypeServicePrevisionnel premier;
         B.XiServicePrevisionnel()->LireArticle(ServiceDAlignement(B, N["a"]), premier);
         TypeServicePrevisionnel second;
         B.XiServicePrevisionnel()->InitialiserArticle(second);
         second.NumeroClassePrev = premier.NumeroClassePrev;
         second.NumeroMatiere = premier.NumeroMatiere;
         second.NumeroPonderation = premier.NumeroPonderation;
         second.NumeroAlignementMatiere = premier.NumeroAlignementMatiere;
         second.NumeroServicePere = premier.NumeroServicePere;
         second.DureeClasse = premier.DureeClasse;
         N["second"] = B.XiServicePrevisionnel()->Creer(second);
         ASSERT_NE(N["second"], 0u);
         ASSERT_EQ(B.XiServicePrevisionnel()->NombreServicesDAlignement(N["a"]), 2);
         Changer<TXiAlignementPrevisionnel, TypeAlignementPrevisionnel>(
             *B.XiAlignementPrevisionnel(), N["a"], [](TypeAlignementPrevisionnel& A) { A.Couleur = cRouge; });
       },
       "",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(Lu(*B.XiAlignementPrevisionnel(), N.at("a")).Couleur, cRouge);
       }},
      {"one service of another subject: the service's subject", u"TXiAlignementPrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["a"] = AlignementAUnService(B);
         ASSERT_NE(N["a"], 0u);
         TypeServicePrevisionnel service;
         B.XiServicePrevisionnel()->LireArticle(ServiceDAlignement(B, N["a"]), service);
         N["matiere"] = service.NumeroMatiere;
         for (const uint32_t m : Numeros(*B.XiMatiere()))
           if (m != service.NumeroMatiere && m != B.XiMatiere()->GetNumeroMatiereVide()) N["autre"] = m;
         Changer<TXiAlignementPrevisionnel, TypeAlignementPrevisionnel>(
             *B.XiAlignementPrevisionnel(), N["a"],
             [&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = N["autre"]; });
       },
       entete + "NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = {a}\r\n"
                "Modification article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_EQ(Lu(*B.XiAlignementPrevisionnel(), N.at("a")).NumeroMatiere, N.at("matiere"));
       }},
      {"no course, nor service: deleted", u"TXiAlignementPrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["a"] = AlignementAUnService(B);
         ASSERT_NE(N["a"], 0u);
         ViderAlignement(B, N["a"]);
         B.XiCoursPrevisionnel()->Supprimer(B.XiCoursPrevisionnel()->NumeroCoursPrevisionnelDAlignement(N["a"]));
       },
       entete + "AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro = {a}\r\n"
                "Suppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) { EXPECT_FALSE(B.XiAlignementPrevisionnel()->ArticleExiste(N.at("a"))); }},
  };
  Jouer(cas);
}

// An alignment that has its course but no service: its course refers to
// it, which the table's own deletion refuses; the alignment's service
// deletes it with its course, and the next verification finds nothing.
TEST(StructuresPrevisionnel, AlignementSansServiceAvecCours) {
  TBaseScolaireVerifiee B;
  const uint32_t a = AlignementAUnService(B.Base());
  ASSERT_NE(a, 0u);
  ViderAlignement(B.Base(), a);
  const uint32_t cours = B.Base().XiCoursPrevisionnel()->NumeroCoursPrevisionnelDAlignement(a);
  ASSERT_NE(cours, 0u);
  const std::string faute = Remplir(Entete("TVerificateurAlignementPrevisionnel") +
                                        "AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) "
                                        "Numéro = {a}",
                                    {{"a", a}});
  EXPECT_EQ(Verifier(B.Base(), u"TXiAlignementPrevisionnel", cDetection), faute);
  EXPECT_EQ(Verifier(B.Base(), u"TXiAlignementPrevisionnel", cCorrection), faute + "\r\nSuppression article effectuée");
  EXPECT_FALSE(B.Base().XiAlignementPrevisionnel()->ArticleExiste(a));
  EXPECT_FALSE(B.Base().XiCoursPrevisionnel()->ArticleExiste(cours));
  EXPECT_EQ(Verifier(B.Base(), u"TXiAlignementPrevisionnel", cDetection), "");
}

// Repairs the services refuse: the swallowed refusal shows at the re-test,
// and the later pass deletes the row through its service (refused as well
// for the class structures, reported so), or, for a forecast class row,
// stops with "Correction impossible" and keeps it.
TEST(StructuresPrevisionnel, ReparationsRefusees) {
  {
    SCOPED_TRACE("split class structure, its service refusing everything");
    TBaseScolaireVerifiee B;
    uint32_t c = 0;
    for (const uint32_t numero : Numeros(*B.Base().XiStructureClassePrev())) {
      TypeStructureClassePrev structure;
      B.Base().XiStructureClassePrev()->LireArticle(numero, structure);
      if (structure.GenreDuree == gdpDedoublee) c = numero;
    }
    ASSERT_NE(c, 0u);
    Changer<TXiStructureClassePrev, TypeStructureClassePrev>(
        *B.Base().XiStructureClassePrev(), c, [](TypeStructureClassePrev& S) { S.NombreStructures = 3; });
    const TRefus<IServiceStructureClassePrev> refus(B.Base());
    const std::string faute = "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro {c}";
    EXPECT_EQ(Verifier(B.Base(), u"TXiStructureClassePrev", cCorrection),
              Remplir(Entete("TVerificateurStructureClassePrev") + faute +
                          "\r\nCorrection nb. strucures ded. pour la StructureClassePrev numéro {c}\r\n" + faute +
                          "\r\nSuppression impossible pour la StructureClassePrev numéro {c}",
                      {{"c", c}}));
    EXPECT_TRUE(B.Base().XiStructureClassePrev()->ArticleExiste(c));
  }
  {
    SCOPED_TRACE("a grouping whose removal raises");
    TBaseScolaireVerifiee B;
    const uint32_t pere = PereAvecStructures(B.Base());
    ASSERT_NE(pere, 0u);
    TypeServicePrevisionnel premier;
    B.Base().XiServicePrevisionnel()->LireArticle(pere, premier);
    uint32_t autre = 0;
    for (const uint32_t s : Numeros(*B.Base().XiServicePrevisionnel())) {
      TypeServicePrevisionnel service;
      B.Base().XiServicePrevisionnel()->LireArticle(s, service);
      if (autre == 0 && s != pere && service.EstPere && service.NumeroMatiere != premier.NumeroMatiere) autre = s;
    }
    ASSERT_NE(autre, 0u);
    const uint32_t c =
        B.Base().XiRelationStructureServiceClassePrev()->NumeroStructureDeServiceEtGenreDuree(pere, gdpClasse);
    TypeRelationStructureServiceClassePrev lien;
    B.Base().XiRelationStructureServiceClassePrev()->InitialiserArticle(lien);
    lien.NumeroStructure = c;
    lien.NumeroService = autre;
    ASSERT_NE(B.Base().XiRelationStructureServiceClassePrev()->Creer(lien), 0u);
    const TRefus<IServiceStructureClassePrev> refus(B.Base());
    const std::string faute = "Incohérence dans le regroupement pour la StructureClassePrev numéro {c}";
    EXPECT_EQ(Verifier(B.Base(), u"TXiStructureClassePrev", cCorrection),
              Remplir(Entete("TVerificateurStructureClassePrev") + faute +
                          "\r\nEchec de la correction du regroupement pour la StructureClassePrev numéro  {c}\r\n" +
                          faute + "\r\nSuppression impossible pour la StructureClassePrev numéro {c}",
                      {{"c", c}}));
  }
  {
    SCOPED_TRACE(
        "a subject alignment without teacher entry, the entries' service refusing: the deletion, which goes "
        "through it, is refused too");
    TBaseScolaireVerifiee B;
    const uint32_t a = AlignementAUnService(B.Base());
    ASSERT_NE(a, 0u);
    const uint32_t m = AlignementMatiereDAlignement(B.Base(), a);
    SupprimerProfesseursDAlignementMatiere(B.Base(), m);
    const TRefus<IServiceProfesseurPrevisionnel> refus(B.Base());
    const std::string faute = "Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = {m}";
    EXPECT_EQ(Verifier(B.Base(), u"TXiAlignementMatierePrevisionnel", cCorrection),
              Remplir(Entete("TVerificateurAlignementMatierePrevisionnel") + faute +
                          "\r\nCorrection Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = "
                          "{m}\r\n" +
                          faute + "\r\nSuppression impossible pour l'AlignementMatierePrevisionnel numero {m}",
                      {{"m", m}}));
    EXPECT_TRUE(B.Base().XiAlignementMatierePrevisionnel()->ArticleExiste(m));
    EXPECT_EQ(Verifier(B.Base(), u"TXiAlignementMatierePrevisionnel", cDetection),
              Remplir(Entete("TVerificateurAlignementMatierePrevisionnel") + faute, {{"m", m}}));
  }
  {
    SCOPED_TRACE("a forecast class lacking a service, the services' service refusing");
    TBaseScolaireVerifiee B;
    const TNumeros N = ClassePrevSansServiceDeRelation(B.Base());
    const uint32_t k = N.at("k");
    const TRefus<IServiceServicePrevisionnel> refus(B.Base());
    const std::string faute =
        Remplir("\r\nAucun service de la classe prev n°{p} n'est rattaché à la RelationMatiereMef n°{r}", N);
    const std::string entete = Entete("TVerificateurRelationClassePrevMEF");
    EXPECT_EQ(Verifier(B.Base(), u"TXiRelationClassePrevMEF", cCorrection),
              Remplir(entete + faute + "\r\nCréation service manquants pour la RelationClassePrevMef numéro {k}" +
                          "\r\n" + faute + "\r\nCorrection impossible pour la RelationClassePrevMef numéro {k}",
                      {{"k", k}}));
    EXPECT_TRUE(B.Base().XiRelationClassePrevMEF()->ArticleExiste(k));
    EXPECT_EQ(Verifier(B.Base(), u"TXiRelationClassePrevMEF", cDetection), entete + faute);
  }
}

// Subject alignments: a service and a forecast teacher entry.
TEST(StructuresPrevisionnel, AlignementsMatierePrevisionnels) {
  const std::string entete = Entete("TVerificateurAlignementMatierePrevisionnel");
  const std::vector<TCas> cas = {
      {"no service: deleted (standard form)", u"TXiAlignementMatierePrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t a = AlignementAUnService(B);
         ASSERT_NE(a, 0u);
         N["m"] = AlignementMatiereDAlignement(B, a);
         Changer<TXiServicePrevisionnel, TypeServicePrevisionnel>(
             *B.XiServicePrevisionnel(), ServiceDAlignement(B, a),
             [](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = 0; });
         // Its teacher entries refer to it: the table alone would refuse to
         // let it go.
         ASSERT_GT(B.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(N["m"]).Count(), 0);
       },
       entete + "AlignementMatierePrevisionnel fantôme (Table TXiAlignementMatierePrevisionnel ArticleNumero {m})\r\n"
                "Suppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiAlignementMatierePrevisionnel()->ArticleExiste(N.at("m")));
         EXPECT_EQ(B.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(N.at("m")).Count(), 0);
       }},
      {"no teacher entry: one made for the alignment's course, without wished teacher",
       u"TXiAlignementMatierePrevisionnel",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t a = AlignementAUnService(B);
         ASSERT_NE(a, 0u);
         N["m"] = AlignementMatiereDAlignement(B, a);
         SupprimerProfesseursDAlignementMatiere(B, N["m"]);
       },
       entete + "Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = {m}\r\n"
                "Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = {m}",
       [](TBaseXiVlm& B, const TNumeros& N) {
         const std::vector<uint32_t> profs =
             Liste(B.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(N.at("m")));
         ASSERT_EQ(profs.size(), 1u);
         TypeProfesseurPrevisionnel prof;
         B.XiProfesseurPrevisionnel()->LireArticle(profs[0], prof);
         EXPECT_EQ(prof.NumeroProfSouhaite, 0u);
         // The duration of the alignment's course.
         EXPECT_TRUE(TypeDuree::EstSuperieureAReel(prof.Duree, 0));
       }},
  };
  Jouer(cas);
}

// Rows of forecast services to subject-MEF relations, links of structures
// and of class structures.
TEST(StructuresPrevisionnel, LiensPrevisionnels) {
  const std::vector<TCas> cas = {
      {"a row of a son service: deleted", u"TXiRelationServicePrevisionnelMatiereMEF",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t fils = ServiceDAlignement(B, AlignementAUnService(B));
         ASSERT_NE(fils, 0u);
         N["r"] = Numeros(*B.XiRelationServicePrevisionnelMatiereMEF())[0];
         Changer<TXiRelationServicePrevisionnelMatiereMEF, TypeRelationServicePrevisionnelMatiereMEF>(
             *B.XiRelationServicePrevisionnelMatiereMEF(), N["r"],
             [&](TypeRelationServicePrevisionnelMatiereMEF& R) { R.NumeroServicePrev = fils; });
       },
       Entete("TVerificateurRelationServicePrevisionnelMatiereMEF") +
           "ServicePrev incorrect (ne doit pas avoir de relations) pour la RelationServicePrevisionnelMatiereMef "
           "numéro {r}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiRelationServicePrevisionnelMatiereMEF()->ArticleExiste(N.at("r")));
       }},
      {"a row whose forecast class lacks the relation's MEF: deleted", u"TXiRelationServicePrevisionnelMatiereMEF",
       [](TBaseXiVlm& B, TNumeros& N) {
         N["r"] = Numeros(*B.XiRelationServicePrevisionnelMatiereMEF())[0];
         TypeRelationServicePrevisionnelMatiereMEF ligne;
         B.XiRelationServicePrevisionnelMatiereMEF()->LireArticle(N["r"], ligne);
         TypeServicePrevisionnel service;
         B.XiServicePrevisionnel()->LireArticle(ligne.NumeroServicePrev, service);
         for (const uint32_t k :
              Liste(B.XiRelationClassePrevMEF()->NumerosRelationsDeClassePrev(service.NumeroClassePrev)))
           B.XiRelationClassePrevMEF()->Supprimer(k);
         // Every row of the class's services now fails: keep to the first
         // class's first service alone.
         for (const uint32_t r : Numeros(*B.XiRelationServicePrevisionnelMatiereMEF())) {
           TypeRelationServicePrevisionnelMatiereMEF autre;
           B.XiRelationServicePrevisionnelMatiereMEF()->LireArticle(r, autre);
           TypeServicePrevisionnel s;
           B.XiServicePrevisionnel()->LireArticle(autre.NumeroServicePrev, s);
           if (r != N["r"] && s.NumeroClassePrev == service.NumeroClassePrev)
             B.XiRelationServicePrevisionnelMatiereMEF()->Supprimer(r);
         }
       },
       Entete("TVerificateurRelationServicePrevisionnelMatiereMEF") +
           "RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev numéro {r}\r\n"
           "Suppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiRelationServicePrevisionnelMatiereMEF()->ArticleExiste(N.at("r")));
       }},
      {"a class structure's service deactivated: its link deleted", u"TXiRelationStructureServiceClassePrev",
       [](TBaseXiVlm& B, TNumeros& N) {
         const uint32_t pere = PereAvecStructures(B);
         ASSERT_NE(pere, 0u);
         const std::vector<uint32_t> structures =
             Liste(B.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(pere));
         // One link of the father alone, so that one text is expected.
         for (size_t i = 1; i < structures.size(); ++i)
           B.XiRelationStructureServiceClassePrev()->Supprimer(
               B.XiRelationStructureServiceClassePrev()->NumeroRelation(structures[i], pere));
         N["l"] = B.XiRelationStructureServiceClassePrev()->NumeroRelation(structures[0], pere);
         Changer<TXiServicePrevisionnel, TypeServicePrevisionnel>(
             *B.XiServicePrevisionnel(), pere, [](TypeServicePrevisionnel& S) { S.Desactive = true; });
       },
       Entete("TVerificateurRelationStructureServiceClassePrev") +
           "NumeroService incorrect pour le RelationStructureServiceClassePrev numéro {l}\r\n"
           "Suppression article effectuée",
       [](TBaseXiVlm& B, const TNumeros& N) {
         EXPECT_FALSE(B.XiRelationStructureServiceClassePrev()->ArticleExiste(N.at("l")));
       }},
  };
  Jouer(cas);
}

// A deactivated subject-MEF relation: the rows of services and the links of
// structures that name it are deleted.
TEST(StructuresPrevisionnel, RelationMatiereMEFDesactivee) {
  TBaseScolaireVerifiee B;
  const uint32_t s = StructureAvecLiens(B.Base(), gdpClasse, 1);
  ASSERT_NE(s, 0u);
  const uint32_t lien = B.Base().XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(s).Element(0);
  const uint32_t relation = RelationDuLien(B.Base(), lien);
  const std::vector<uint32_t> liens =
      Liste(B.Base().XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(relation));
  const std::vector<uint32_t> lignes =
      Liste(B.Base().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(relation));
  ASSERT_FALSE(liens.empty());
  Changer<TXiRelationMatiereMEF, TypeRelationMatiereMEF>(*B.Base().XiRelationMatiereMEF(), relation,
                                                         [](TypeRelationMatiereMEF& R) { R.Desactivee = true; });
  std::string attendu = Entete("TVerificateurRelationStructureMatiereMEF");
  for (size_t i = 0; i < liens.size(); ++i)
    attendu += (i ? "\r\n" : "") +
               std::string("La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro ") +
               std::to_string(liens[i]) + "\r\nSuppression article effectuée";
  EXPECT_EQ(Verifier(B.Base(), u"TXiRelationStructureMatiereMEF", cCorrection), attendu);
  EXPECT_EQ(Verifier(B.Base(), u"TXiRelationStructureMatiereMEF", cDetection), "");
  for (const uint32_t l : liens) EXPECT_FALSE(B.Base().XiRelationStructureMatiereMEF()->ArticleExiste(l));
  const std::string rapport = Verifier(B.Base(), u"TXiRelationServicePrevisionnelMatiereMEF", cCorrection);
  EXPECT_NE(rapport.find("RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro "),
            std::string::npos);
  EXPECT_EQ(Verifier(B.Base(), u"TXiRelationServicePrevisionnelMatiereMEF", cDetection), "");
  EXPECT_EQ(B.Base().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(relation).Count(),
            0);
  (void)lignes;
}

// A forecast class whose MEF has a relation no service of the class
// carries: one line for it (after a line break), one service made.
TEST(StructuresPrevisionnel, ServicesPrevSelonMef) {
  TBaseScolaireVerifiee B;
  const TNumeros N = ClassePrevSansServiceDeRelation(B.Base());
  const int32_t services = B.Base().XiServicePrevisionnel()->NbArticles();
  EXPECT_EQ(Verifier(B.Base(), u"TXiRelationClassePrevMEF", cCorrection),
            Remplir(Entete("TVerificateurRelationClassePrevMEF") +
                        "\r\nAucun service de la classe prev n°{p} n'est rattaché à la RelationMatiereMef n°{r}\r\n"
                        "Création service manquants pour la RelationClassePrevMef numéro {k}",
                    N));
  EXPECT_EQ(Verifier(B.Base(), u"TXiRelationClassePrevMEF", cDetection), "");
  EXPECT_GT(B.Base().XiServicePrevisionnel()->NbArticles(), services);
}

// The two checks that run alone over a whole table.
TEST(StructuresPrevisionnel, VerificationsUnitaires) {
  TBaseScolaireVerifiee B;
  const uint32_t dedoublee = StructureClassePrevDedoublee(B.Base());
  ASSERT_NE(dedoublee, 0u);
  Changer<TXiStructureClassePrev, TypeStructureClassePrev>(*B.Base().XiStructureClassePrev(), dedoublee,
                                                           [](TypeStructureClassePrev& S) { S.NombreStructures = 5; });
  IPtr<IErreur> erreur;
  TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev(&B.Base(), erreur);
  ASSERT_TRUE(erreur);
  TypeStructureClassePrev apres;
  B.Base().XiStructureClassePrev()->LireArticle(dedoublee, apres);
  EXPECT_EQ(apres.NombreStructures, 2u);

  const uint32_t s = StructureAvecLiens(B.Base(), gdpClasse, 1);
  ASSERT_NE(s, 0u);
  Changer<TXiStructurePRV, TypeStructurePRV>(*B.Base().XiStructurePRV(), s, [](TypeStructurePRV& S) {
    S.DureeMEF = S.DureeMEF + TypeDuree::DepuisReel(1.0 / 24);
  });
  IPtr<IErreur> erreurDurees;
  TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV(&B.Base(), erreurDurees);
  ASSERT_TRUE(erreurDurees);
  EXPECT_FALSE(B.Base().XiStructurePRV()->ArticleExiste(s));
}

}  // namespace VerificationsTrv_StructuresPrevisionnelTest
