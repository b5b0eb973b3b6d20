#include "storage/school-life/NetTableTrv_SequenceAbsence.h"

#include <string_view>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "storage/common/ChainePrefixee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetSequenceAbsence, TypeSequenceAbsence);
MK_COPIES_STOCKEES_LECTURE(TypeNetSequenceAbsenceVLMAvantTarvik, TypeSequenceAbsence);
MK_COPIES_STOCKEES_LECTURE(TypeNetSequenceAbsenceVLMAvant11_0_0, TypeSequenceAbsence);

MK_DEFINIR_CLASSE(TNetSequenceAbsence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceAbsenceVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSequenceAbsenceVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxSequenceAbsence, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

template <size_t N>
Chaine NetTableTrvSequenceAbsenceOctets(const uint8_t (&AOctets)[N]) {
  return ChainePrefixee::EnChaine(std::string_view(reinterpret_cast<const char*>(AOctets), N));
}

}  // namespace

void TNetSequenceAbsence::ConvertirDepuisNet(const TypeNetSequenceAbsence& ANet, TypeSequenceAbsence& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationSequenceAbsence>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCSA_Expl_S4 + 1, u"OrigineCreation"));
  AArticle.GenreSequence = static_cast<TypeGenreSequence>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.GenreSequence), SeqNuit + 1, u"GenreSequence"));
}

void TNetSequenceAbsenceVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSequenceAbsenceVLMAvantTarvik& ANet,
                                                           TypeSequenceAbsence& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(AArticle.CodeSequence);
  AArticle.GenreSequence = static_cast<TypeGenreSequence>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.GenreSequence), SeqNuit + 1, u"GenreSequence"));
}

void TNetSequenceAbsenceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSequenceAbsenceVLMAvant11_0_0& ANet,
                                                           TypeSequenceAbsence& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.CodeSequence = NetTableTrvSequenceAbsenceOctets(ANet.CodeSequence);
  AArticle.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(AArticle.CodeSequence);
  AArticle.ChaineHeureDebut = NetTableTrvSequenceAbsenceOctets(ANet.ChaineHeureDebut);
  AArticle.ChaineHeureFin = NetTableTrvSequenceAbsenceOctets(ANet.ChaineHeureFin);
  AArticle.GenreSequence = static_cast<TypeGenreSequence>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.GenreSequence), SeqNuit + 1, u"GenreSequence"));
}

void TGestionnaireArticlesInitiauxSequenceAbsence::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  struct TypeSequenceParDefaut {
    const char16_t* Code;
    const char16_t* Debut;
    const char16_t* Fin;
    TypeGenreSequence Genre;
  };
  static constexpr TypeSequenceParDefaut kSequences[] = {
      {u"M1", u"08H00", u"09H00", SeqMatin}, {u"M2", u"09H00", u"10H00", SeqMatin},
      {u"M3", u"10H00", u"11H00", SeqMatin}, {u"M4", u"11H00", u"12H00", SeqMatin},
      {u"M5", u"12H00", u"13H00", SeqMatin}, {u"S0", u"13H00", u"14H00", SeqSoir},
      {u"S1", u"14H00", u"15H00", SeqSoir},  {u"S2", u"15H00", u"16H00", SeqSoir},
      {u"S3", u"16H00", u"17H00", SeqSoir},  {u"S4", u"17H00", u"18H00", SeqSoir}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiSequenceAbsence* table = base->XiSequenceAbsence();
  if (table == nullptr) return;
  for (const TypeSequenceParDefaut& sequence : kSequences) {
    TypeSequenceAbsence cle{};
    cle.CodeSequence = sequence.Code;
    uint32_t numero = table->FIndexCodeSequence->NumeroPremierEgal(cle, 1);
    if (numero == 0) {
      try {
        IPtr<IServiceSequenceAbsence> service;
        ServiceTrv_SequenceAbsence::ServiceSequenceAbsence(base->Services(), service);
        service->Creer(sequence.Code, sequence.Debut, sequence.Fin, sequence.Genre, numero);
      } catch (...) {
        // The usual slots are a convenience: a refused creation leaves that
        // slot out and the others are still made.
        numero = 0;
      }
    }
    ArticleInitialTraite(false, numero);
  }
}

TNetXi* TInstanciateurSequenceAbsence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSequenceAbsence>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSequenceAbsenceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSequenceAbsenceVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiSequenceAbsence::StaticClass(), u"SEQUENCEABSENCE", u".SAB",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiSequenceAbsence::StaticClass(),
                         new TGestionnaireArticlesInitiauxSequenceAbsence(ANetBase->GetBaseXi()));
  return netXi;
}
