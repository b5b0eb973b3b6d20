#include "storage/marks/NetTableTrv_PeriodeNotation.h"

#include <iterator>
#include <random>
#include <utility>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/Type_ChaineCourte20.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/marks/TableTrv_Bulletin.h"

MK_COPIES_STOCKEES(TypeNetPeriodeNotation, TypePeriodeNotation);
MK_COPIES_STOCKEES_LECTURE(TypeNetPeriodeVLMAvant11_0_0, TypePeriodeNotation);
MK_COPIES_STOCKEES_LECTURE(TypeNetPeriodeNotationVLMAvantTarvik, TypePeriodeNotation);
MK_COPIES_STOCKEES_LECTURE(TypeNetPeriodeNotationQELAvantTarvik, TypePeriodeNotation);

MK_DEFINIR_CLASSE(TNetPeriodeNotation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPeriodeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPeriodeNotationVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPeriodeNotationQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

struct NetTableTrv_PeriodeNotationLibelle {
  const char16_t* Libelle;
  TypeOrigineCreationPeriodeNotation Origine;
};

// Older bases named their periods this way whatever the language of the
// program: these texts are not translated.
constexpr NetTableTrv_PeriodeNotationLibelle cNetTableTrv_PeriodeNotationVLM[] = {
    {u"Trimestre 1", OCPN_Pre_Trimestre1}, {u"Trimestre 2", OCPN_Pre_Trimestre2},
    {u"Trimestre 3", OCPN_Pre_Trimestre3}, {u"Semestre 1", OCPN_Pre_Semestre1},
    {u"Semestre 2", OCPN_Pre_Semestre2},   {u"Annuelle", OCPN_Pre_Annuelle},
    {u"Bac blanc", OCPN_Expl_BacBlanc},    {u"Brevet blanc", OCPN_Expl_BrevetBlanc},
    {u"Hors période", OCPN_Expl_HorsPeriode}};
constexpr NetTableTrv_PeriodeNotationLibelle cNetTableTrv_PeriodeNotationQEL[] = {
    {u"T1 trimestre 1", OCPN_Pre_Trimestre1}, {u"T2 trimestre 2", OCPN_Pre_Trimestre2},
    {u"T3 trimestre 3", OCPN_Pre_Trimestre3}, {u"S1 semestre 1", OCPN_Pre_Semestre1},
    {u"S2 semestre 2", OCPN_Pre_Semestre2},   {u"CC contrôle continu", OCPN_Pre_Annuelle}};

template <size_t N>
TypeOrigineCreationPeriodeNotation NetTableTrv_PeriodeNotationOrigine(
    const NetTableTrv_PeriodeNotationLibelle (&ALibelles)[N], const Chaine& ALibelle) {
  for (const NetTableTrv_PeriodeNotationLibelle& l : ALibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCPN_Utilisateur;
}

// The place of a period in the year, each byte checked against its
// enumeration (an unknown value is reported and read as 0).
TypePeriodeDeNotation NetTableTrv_PeriodeNotationInfos(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                       uint8_t AGenreNotation, uint8_t ATrimestre,
                                                       uint8_t ASemestre) {
  TypePeriodeDeNotation infos{};
  infos.GenreNotation = static_cast<TypeGenreNotation>(ValeurEnumerationStockee(
      ANetXi, AErreur, AGenreNotation, static_cast<uint8_t>(TypeGenreNotation::Multiple) + 1, u"GenreNotation"));
  infos.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(
      ValeurEnumerationStockee(ANetXi, AErreur, ATrimestre,
                               static_cast<uint8_t>(TypeNotationTrimestrielle::Trimestre3) + 1,
                               u"NotationTrimestrielle"));
  infos.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(ValeurEnumerationStockee(
      ANetXi, AErreur, ASemestre, static_cast<uint8_t>(TypeNotationSemestrielle::Semestre2) + 1,
      u"NotationSemestrielle"));
  return infos;
}

void NetTableTrv_PeriodeNotationModifier(TXiPeriodeNotation* ATable, uint32_t ANumero,
                                         TypePeriodeNotation& APeriode) {
  if (!ATable->Modifier(ANumero, APeriode)) throw EExceptionModificationImpossible();
}

// A label that no period bears: "<label> old<n>", n drawn from 0 to 99.
// When every one of the hundred is taken, an exception (the caller then
// leaves the period as it is) rather than drawing for ever.
Chaine NetTableTrv_PeriodeNotationLibelleLibre(TXiPeriodeNotation* ATable, const Chaine& ALibelle) {
  static std::mt19937 generateur{std::random_device{}()};
  std::uniform_int_distribution<int32_t> tirage(0, 99);
  auto candidat = [&ALibelle](int32_t ANombre) { return ALibelle + u" old" + IntToStr(ANombre); };
  for (int32_t essai = 0; essai < 100; ++essai) {
    const Chaine libelle = candidat(tirage(generateur));
    if (ATable->NumeroPeriodeDeLibelle(libelle) == 0) return libelle;
  }
  for (int32_t nombre = 0; nombre <= 99; ++nombre) {
    const Chaine libelle = candidat(nombre);
    if (ATable->NumeroPeriodeDeLibelle(libelle) == 0) return libelle;
  }
  throw EExceptionModificationImpossible();
}

}  // namespace

namespace NetTableTrv_PeriodeNotation {

TypeOrigineCreationPeriodeNotation OrigineDeLibelleVLM(const Chaine& ALibelle) {
  return NetTableTrv_PeriodeNotationOrigine(cNetTableTrv_PeriodeNotationVLM, ALibelle);
}

TypeOrigineCreationPeriodeNotation OrigineDeLibelleQEL(const Chaine& ALibelle) {
  return NetTableTrv_PeriodeNotationOrigine(cNetTableTrv_PeriodeNotationQEL, ALibelle);
}

}  // namespace NetTableTrv_PeriodeNotation

void TNetPeriodeNotation::ConvertirDepuisNet(const TypeNetPeriodeNotation& ANet, TypePeriodeNotation& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(ValeurEnumerationStockee(
      this, AErreur, ANet.OrigineCreation, static_cast<uint8_t>(OCPN_Expl_HorsPeriode) + 1, u"OrigineCreation"));
  AArticle.InfosPeriodeNotation = NetTableTrv_PeriodeNotationInfos(
      this, AErreur, ANet.InfosPeriodeNotation.GenreNotation, ANet.InfosPeriodeNotation.NotationTrimestrielle,
      ANet.InfosPeriodeNotation.NotationSemestrielle);
}

void TNetPeriodeNotation::ConvertirVersNet(const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.InfosPeriodeNotation.GenreNotation = static_cast<uint8_t>(AArticle.InfosPeriodeNotation.GenreNotation);
  ANet.InfosPeriodeNotation.NotationTrimestrielle =
      static_cast<uint8_t>(AArticle.InfosPeriodeNotation.NotationTrimestrielle);
  ANet.InfosPeriodeNotation.NotationSemestrielle =
      static_cast<uint8_t>(AArticle.InfosPeriodeNotation.NotationSemestrielle);
}

void TNetPeriodeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetPeriodeVLMAvant11_0_0& ANet,
                                                   TypePeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = Type_ChaineCourte20::EnChaine(ANet.Libelle);
  // One byte held the trimester of a quarterly period or the semester of a
  // half-yearly one: both fields take it as it is (a third trimester thus
  // leaves 2 in the semester, which readers of a quarterly period ignore).
  const uint8_t notation = ANet.InfosPeriodeNotation.Notation;
  AArticle.InfosPeriodeNotation.GenreNotation = static_cast<TypeGenreNotation>(
      ValeurEnumerationStockee(this, AErreur, ANet.InfosPeriodeNotation.GenreNotation,
                               static_cast<uint8_t>(TypeGenreNotation::Multiple) + 1, u"GenreNotation"));
  AArticle.InfosPeriodeNotation.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(notation);
  AArticle.InfosPeriodeNotation.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(notation);
  AArticle.DateDebut = LireNonAligne<TDateTime>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                offsetof(TypeNetPeriodeVLMAvant11_0_0, DateDebut));
  AArticle.DateFin = LireNonAligne<TDateTime>(reinterpret_cast<const uint8_t*>(&ANet) +
                                              offsetof(TypeNetPeriodeVLMAvant11_0_0, DateFin));
  AArticle.OrigineCreation = NetTableTrv_PeriodeNotation::OrigineDeLibelleVLM(AArticle.Libelle);
}

void TNetPeriodeNotationVLMAvantTarvik::ConvertirDepuisNet(const TypeNetPeriodeNotationVLMAvantTarvik& ANet,
                                                           TypePeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte20>(octets + offsetof(TypeNetPeriodeNotationVLMAvantTarvik, Libelle)).EnChaine();
  AArticle.InfosPeriodeNotation = NetTableTrv_PeriodeNotationInfos(
      this, AErreur, ANet.InfosPeriodeNotation.GenreNotation, ANet.InfosPeriodeNotation.NotationTrimestrielle,
      ANet.InfosPeriodeNotation.NotationSemestrielle);
  AArticle.DateDebut =
      LireNonAligne<TDateTime>(octets + offsetof(TypeNetPeriodeNotationVLMAvantTarvik, DateDebut));
  AArticle.DateFin = LireNonAligne<TDateTime>(octets + offsetof(TypeNetPeriodeNotationVLMAvantTarvik, DateFin));
  AArticle.OrigineCreation = NetTableTrv_PeriodeNotation::OrigineDeLibelleVLM(AArticle.Libelle);
}

void TNetPeriodeNotationQELAvantTarvik::ConvertirDepuisNet(const TypeNetPeriodeNotationQELAvantTarvik& ANet,
                                                           TypePeriodeNotation& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte20>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetPeriodeNotationQELAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.OrigineCreation = NetTableTrv_PeriodeNotation::OrigineDeLibelleQEL(AArticle.Libelle);
}

void TNetPeriodeNotationQELAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiBulletin::StaticClass(), false);
}

uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::AssurerPeriode(bool AServeur,
                                                                      TypeOrigineCreationPeriodeNotation AOrigine,
                                                                      const Chaine& ALibelle,
                                                                      const Chaine& AAbreviation,
                                                                      const TypePeriodeDeNotation& AInfos,
                                                                      Boolean AModifiable) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPeriodeNotation* table = base->XiPeriodeNotation();
  auto donnerOrigine = [table, AOrigine](uint32_t ANumero) {
    TypePeriodeNotation periode;
    table->LireArticle(ANumero, periode);
    periode.OrigineCreation = AOrigine;
    NetTableTrv_PeriodeNotationModifier(table, ANumero, periode);
  };
  TypeArticleInitial article;
  article.ChercherParGenre = [table, AOrigine]() { return NumeroDeCle(table->FIndexOrigineCreation, {AOrigine}); };
  article.ChercherParLibelle = [table, &ALibelle]() { return table->NumeroPeriodeDeLibelle(ALibelle); };
  article.DonnerGenre = donnerOrigine;
  article.Creer = [base, &ALibelle, &AAbreviation, &AInfos, AModifiable, donnerOrigine]() {
    IPtr<IServicePeriodeNotation> service;
    ServiceTrv_PeriodeNotation::ServicePeriodeNotation(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(ALibelle, AAbreviation, AInfos.GenreNotation, AInfos.NotationTrimestrielle,
                   AInfos.NotationSemestrielle, AModifiable, numero);
    if (numero != 0) donnerOrigine(numero);
    return numero;
  };
  // Older bases named their predefined periods otherwise: they get the
  // current label back, a user's period of that label giving way first.
  if (FBaseAncienne) {
    article.Reetiqueter = [base, table, &ALibelle, &AAbreviation](uint32_t ANumero) {
      try {
        const uint32_t autre = table->NumeroPeriodeDeLibelle(ALibelle);
        if (autre != 0 && autre != ANumero) {
          TypePeriodeNotation periode;
          table->LireArticle(autre, periode);
          if (periode.OrigineCreation == OCPN_Utilisateur) {
            const Chaine libelle = NetTableTrv_PeriodeNotationLibelleLibre(table, periode.Libelle);
            IPtr<IServicePeriodeNotation> service;
            ServiceTrv_PeriodeNotation::ServicePeriodeNotation(base->Services(), service);
            service->ModifierLibelle(autre, libelle);
          }
        }
      } catch (...) {
        // The predefined period then keeps its label.
      }
      try {
        TypePeriodeNotation periode;
        table->LireArticle(ANumero, periode);
        if (periode.Libelle != ALibelle) {
          periode.Libelle = ALibelle;
          periode.Abreviation = AAbreviation;
          NetTableTrv_PeriodeNotationModifier(table, ANumero, periode);
        }
      } catch (...) {
        // Left as it was read.
      }
    };
  }
  return TrouverOuCreerArticle(AServeur, article);
}

const NetTableTrv_PeriodeNotation::TypePeriodePredefinie (&NetTableTrv_PeriodeNotation::PeriodesPredefinies())[6] {
  using GN = TypeGenreNotation;
  using NT = TypeNotationTrimestrielle;
  using NS = TypeNotationSemestrielle;
  static const TypePeriodePredefinie cPredefinies[6] = {
      {&rsPeriodeTrimestre1, &rsAbreviationPeriodeTrimestre1, {GN::Trimestrielle, NT::Trimestre1, NS::Semestre1}},
      {&rsPeriodeTrimestre2, &rsAbreviationPeriodeTrimestre2, {GN::Trimestrielle, NT::Trimestre2, NS::Semestre1}},
      {&rsPeriodeTrimestre3, &rsAbreviationPeriodeTrimestre3, {GN::Trimestrielle, NT::Trimestre3, NS::Semestre1}},
      {&rsPeriodeSemestre1, &rsAbreviationPeriodeSemestre1, {GN::Semestrielle, NT::Trimestre1, NS::Semestre1}},
      {&rsPeriodeSemestre2, &rsAbreviationPeriodeSemestre2, {GN::Semestrielle, NT::Trimestre1, NS::Semestre2}},
      {&rsPeriodeAnnuelle, &rsAbreviationPeriodeAnnuelle, {GN::Annuelle, NT::Trimestre1, NS::Semestre1}}};
  return cPredefinies;
}

void TGestionnaireArticlesInitiauxPeriodeNotation::InitialiserArticlesPredefinis(bool AServeur) {
  TXiPeriodeNotation* table = GetBaseXiTrv()->XiPeriodeNotation();
  if (table == nullptr) return;
  const auto& cPredefinies = NetTableTrv_PeriodeNotation::PeriodesPredefinies();
  for (size_t index = 0; index < std::size(cPredefinies); ++index) {
    const NetTableTrv_PeriodeNotation::TypePeriodePredefinie& p = cPredefinies[index];
    const uint32_t numero =
        AssurerPeriode(AServeur, static_cast<TypeOrigineCreationPeriodeNotation>(index + 1),
                       LoadResString(*p.Libelle), LoadResString(*p.Abreviation), p.Infos, Boolean(false));
    try {
      table->AjouterPeriodeProtegee(numero);
      table->AjouterPeriodePrincipale(numero);
      table->SetNumeroPeriodePredefinie(numero, static_cast<TypeGenrePeriodeNotation>(index));
    } catch (...) {
      // A manager never raises.
    }
  }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  // Only a new base receives the working periods.
  if (ANbArticles != 0 || GetBaseXiTrv()->XiPeriodeNotation() == nullptr) return;
  static const std::pair<TypeOrigineCreationPeriodeNotation, const TResourceString*> cTravail[] = {
      {OCPN_Expl_BacBlanc, &rsStockagePeriodeBacBlanc},
      {OCPN_Expl_BrevetBlanc, &rsStockagePeriodeBrevetBlanc},
      {OCPN_Expl_HorsPeriode, &rsStockagePeriodeHorsPeriode}};
  const TypePeriodeDeNotation infos{TypeGenreNotation::Aucun, TypeNotationTrimestrielle::Trimestre1,
                                    TypeNotationSemestrielle::Semestre1};
  for (const auto& [origine, libelle] : cTravail)
    AssurerPeriode(false, origine, LoadResString(*libelle), Chaine(), infos, Boolean(true));
}

TNetXi* TInstanciateurPeriodeNotation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPeriodeNotation>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetPeriodeVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetPeriodeNotationVLMAvantTarvik>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPeriodeNotationQELAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiPeriodeNotation::StaticClass(), u"PERIODENOTATION", u".PER",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr) {
    auto* gestionnaire = new TGestionnaireArticlesInitiauxPeriodeNotation(ANetBase->GetBaseXi());
    gestionnaire->FBaseAncienne = VersionInferieure(ANetBase, {20});
    DeclarerGestionnaire(ANetBase, TXiPeriodeNotation::StaticClass(), gestionnaire);
  }
  return netXi;
}
