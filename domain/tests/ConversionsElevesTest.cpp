#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/VlmEleve.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/DateHeure.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"

namespace ConversionsElevesTest {

using G = TypeGenreRessource;
using V = std::vector<std::string>;

TNetBase* NetBaseZero() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

// A loaded base 0 with its stand-in services: pupil 1 marked exported for
// higher education, without class; pupil 2 in a third-year class all year,
// without exam-certificate record; pupil 3 in the same class with a record
// at "P3" already; the level "P3".
struct TBaseConversionEleves {
  TBaseConversionEleves() : B(0, true), Services(B.Base) {
    TypeEleve eleve{};
    eleve.Nom = u"Un";
    eleve.EstExportePostBac = true;
    E1 = CreerLigne(*B->XiEleve(), eleve);
    E2 = B.Eleve(u"Deux");
    E3 = B.Eleve(u"Trois");
    const uint32_t troisieme = B.Classe(u"3A", B.Niveau(u"3e", true));
    B.Appartenance(G::Classe, troisieme, E2, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Appartenance(G::Classe, troisieme, E3, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    TypePalier palier{};
    palier.Code = u"P3";
    palier.Libelle = u"Palier 3";
    P3 = CreerLigne(*B->XiPalier(), palier);
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = E3;
    infos.NumeroPalier = P3;
    CreerLigne(*B->XiInfosBrevetEleve(), infos);
  }
  bool ExportePostBac(uint32_t AEleve) {
    TypeEleve eleve;
    B->XiEleve()->LireArticle(AEleve, eleve);
    return eleve.EstExportePostBac;
  }
  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  uint32_t E1, E2, E3, P3;
};

TEST(ConversionsEleves, ChaqueEtapeASonSeuil) {
  const std::string idPrv = " 4294967295";
  const struct {
    const char* Nom;
    std::vector<uint8_t> Version;
    bool Conversion;
    bool ExportePostBac;  // pupil 1's flag after
    V Appels;
  } cas[] = {
      {"9.0.0.15: les trois premières", {9, 0, 0, 15}, false, false,
       {"Eleve.ModifierIdPrv 1" + idPrv, "Eleve.ModifierIdPrv 2" + idPrv, "Eleve.ModifierIdPrv 3" + idPrv,
        "InfosBrevetEleve.Creer 2 1 0"}},
      {"9.0.0.16: plus de drapeau", {9, 0, 0, 16}, false, true,
       {"Eleve.ModifierIdPrv 1" + idPrv, "Eleve.ModifierIdPrv 2" + idPrv, "Eleve.ModifierIdPrv 3" + idPrv,
        "InfosBrevetEleve.Creer 2 1 0"}},
      // A missing number counts lower: 10.0.1 is below 10.0.1.0.
      {"10.0.1", {10, 0, 1}, false, true,
       {"Eleve.ModifierIdPrv 1" + idPrv, "Eleve.ModifierIdPrv 2" + idPrv, "Eleve.ModifierIdPrv 3" + idPrv,
        "InfosBrevetEleve.Creer 2 1 0"}},
      {"10.0.1.0: les fiches seules", {10, 0, 1, 0}, false, true, {"InfosBrevetEleve.Creer 2 1 0"}},
      {"12.0.0.0", {12, 0, 0, 0}, false, true, {"InfosBrevetEleve.Creer 2 1 0"}},
      {"12.0.0.1: rien", {12, 0, 0, 1}, false, true, {}},
      {"12.0.0.1 en conversion: les fiches", {12, 0, 0, 1}, true, true, {"InfosBrevetEleve.Creer 2 1 0"}},
      {"21 en conversion: les fiches", {21, 0, 0, 0}, true, true, {"InfosBrevetEleve.Creer 2 1 0"}},
  };
  for (const auto& c : cas) {
    TBaseConversionEleves e;
    if (c.Conversion) NetBaseZero()->DebuterOperation(onb_ConversionDonnees);
    VlmEleve::ConvertirApresChargement(Type_ProduitMorvaneKelsa::CreerVersion(c.Version));
    EXPECT_EQ(e.ExportePostBac(e.E1), c.ExportePostBac) << c.Nom;
    EXPECT_EQ(e.Services.Appels(), c.Appels) << c.Nom;
  }
}

TEST(ConversionsEleves, RefusDUnEleveNArretePasLesAutres) {
  TBaseConversionEleves e;
  e.Services.Journal.Refus = {"Eleve.ModifierIdPrv 1 4294967295"};
  VlmEleve::ConvertirApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 0}));
  EXPECT_EQ(e.Services.Appels(), (V{"Eleve.ModifierIdPrv 1 4294967295", "Eleve.ModifierIdPrv 2 4294967295",
                                    "Eleve.ModifierIdPrv 3 4294967295", "InfosBrevetEleve.Creer 2 1 0"}));
}

// A grades base of version 19 read into base 0: its pupils' reader left the
// converter of the pupils moved to the history table, which names for each
// moved pupil the guardian it had.
struct TBaseSeparation {
  TBaseSeparation() : B(0, true), Services(B.Base) {
    TNetBase* netBase = NetBaseZero();
    netBase->SetProduit(PMK_VIRAMEL);
    netBase->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({19, 0, 0, 0}), true);
    // As while such a base is read and converted.
    netBase->DebuterOperation(onb_ConversionDonnees);
    Separation = dynamic_cast<TConvertisseurEleveHistorique*>(ConvertisseursNetXiTrv::Convertisseur(
        netBase->GetNetXiParNom(u"ELEVE"), NetTableTrv_Eleve::cSeparationEleveHistorique));
  }
  uint32_t Responsable(const char16_t* ANom) {
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.IdPrv = cIdPrvResponsableAucun;
    return CreerLigne(*B->XiResponsable(), responsable);
  }
  uint32_t Historique(const char16_t* ANom) {
    TypeEleveHistorique eleve{};
    eleve.Nom = ANom;
    return CreerLigne(*B->XiEleveHistorique(), eleve);
  }
  // An old pupil that went to history pupil AHistorique (or stayed, when
  // 0), with its guardian.
  void Ancien(uint32_t AAncien, uint32_t AHistorique, uint32_t AResponsable) {
    Separation->AjouterTranslationHistorique(AAncien, AHistorique != 0 ? AHistorique : 900 + AAncien,
                                             AHistorique != 0);
    TypeInfosEleveHistorique infos;
    infos.NumeroResponsable = AResponsable;
    Separation->ModifierInfosEleve(AAncien, infos);
  }
  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  TConvertisseurEleveHistorique* Separation = nullptr;
};

TEST(ConversionsEleves, SeparationSupprimeLesResponsablesSansEleve) {
  TJournauxDomaineInscrits journaux;
  TBaseSeparation e;
  ASSERT_NE(e.Separation, nullptr);
  const uint32_t r1 = e.Responsable(u"R1");
  const uint32_t r2 = e.Responsable(u"R2");
  const uint32_t r3 = e.Responsable(u"R3");
  const uint32_t r4 = e.Responsable(u"R4");
  const uint32_t eleve = e.B.Eleve(u"Resté");
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = eleve;
  relation.NumeroResponsable = r2;
  CreerLigne(*e.B->XiRelationEleveResponsable(), relation);
  const uint32_t h1 = e.Historique(u"H1");
  const uint32_t h2 = e.Historique(u"H2");
  const uint32_t h3 = e.Historique(u"H3");
  const uint32_t h4 = e.Historique(u"H4");
  e.Ancien(101, h1, r1);
  e.Ancien(102, h2, r2);  // r2 still has a pupil
  e.Ancien(103, h3, r1);  // r1 gathered once
  e.Ancien(104, h4, r3);
  e.Ancien(105, 0, r4);   // stayed among the pupils: r4 is not looked at
  const uint32_t identR1 = e.B->XiResponsable()->GetIdentDeNumero(r1);
  const uint32_t identR3 = e.B->XiResponsable()->GetIdentDeNumero(r3);
  VlmEleve::ConvertirApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({19, 0, 0, 0}));
  const V appels = e.Services.Appels();
  ASSERT_FALSE(appels.empty());
  EXPECT_EQ(appels.back(), "Responsable.SupprimerTableau " + TexteTableauEssai({r1, r3}) + " 1");
  EXPECT_FALSE(e.B->XiResponsable()->ArticleExiste(r1));
  EXPECT_TRUE(e.B->XiResponsable()->ArticleExiste(r2));
  EXPECT_TRUE(e.B->XiResponsable()->ArticleExiste(r4));
  const std::string raison = "ses élèves sont passés dans l'historique, aucun élève ne lui est plus rattaché";
  EXPECT_EQ(journaux.Lignes(),
            (V{"Base|Informations|Suppression après le chargement de la base|Responsable d'ident " +
                   std::to_string(identR1) + " : " + raison,
               "Base|Informations|Suppression après le chargement de la base|Responsable d'ident " +
                   std::to_string(identR3) + " : " + raison}));
}

TEST(ConversionsEleves, SeparationRefuseeJournaleeNonFaite) {
  TJournauxDomaineInscrits journaux;
  TBaseSeparation e;
  ASSERT_NE(e.Separation, nullptr);
  const uint32_t r1 = e.Responsable(u"R1");
  e.Ancien(101, e.Historique(u"H1"), r1);
  e.Services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  VlmEleve::SeparerHistoriqueEleves();
  EXPECT_TRUE(e.B->XiResponsable()->ArticleExiste(r1));
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  EXPECT_EQ(journaux.Lignes()[0].rfind("Base|Avertissement|Suppression après le chargement de la base non faite|", 0),
            0u)
      << journaux.Lignes()[0];
}

// Without conversion, or from version 20 on, nobody is deleted.
TEST(ConversionsEleves, SeparationSeulementEnConversionAvant20) {
  for (const bool conversion : {false, true}) {
    TBaseSeparation e;
    ASSERT_NE(e.Separation, nullptr);
    if (!conversion) NetBaseZero()->TerminerOperation(onb_ConversionDonnees);
    const uint32_t r1 = e.Responsable(u"R1");
    e.Ancien(101, e.Historique(u"H1"), r1);
    VlmEleve::ConvertirApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({conversion ? uint8_t(20) : uint8_t(19), 0, 0, 0}));
    EXPECT_TRUE(e.B->XiResponsable()->ArticleExiste(r1)) << conversion;
    for (const std::string& appel : e.Services.Appels())
      EXPECT_EQ(appel.rfind("Responsable.", 0), std::string::npos) << appel;
  }
}

}  // namespace ConversionsElevesTest
