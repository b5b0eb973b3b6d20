#include "services/timetable/ImplServiceTrv_SaisiePrecision.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSaisiePrecision, IServiceSaisiePrecision, DescriptionServiceSaisiePrecision,
                         cMasqueClientsTrvEtVlm)

TXiSaisiePrecision& TServiceSaisiePrecision::Xi() const { return *BaseTrv().XiSaisiePrecision(); }

IPtr<IResultat> TServiceSaisiePrecision::Tableau(GenreTableau AGenre, TOpenArray<uint32_t> ANumeros,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<void(uint32_t)>& AOperation) {
  return OperationTableau(AGenre, Comptage::SansSucces, Xi(), ANumeros, AOption, AOperation);
}

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                                                TypeSaisiePrecision& ASaisiePrecision) {
  RemplacementSurModele(Xi(), ANumeroSaisiePrecision, ASaisiePrecision);
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                                                  uint32_t ANumeroPartitionImposee,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauSaisiePrecisions, AOption,
                 [&](uint32_t ANumero) { ModifierPartition(ANumero, ANumeroPartitionImposee); });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierMatiereTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                                                uint32_t ANumeroMatiere,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauSaisiePrecisions, AOption,
                 [&](uint32_t ANumero) { ModifierMatiere(ANumero, ANumeroMatiere); });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                                                   uint32_t ANumeroAlternance,
                                                                   TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauSaisiePrecisions, AOption,
                 [&](uint32_t ANumero) { ModifierAlternance(ANumero, ANumeroAlternance); });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                                                    uint32_t ANumeroPonderation,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauSaisiePrecisions, AOption,
                 [&](uint32_t ANumero) { ModifierPonderation(ANumero, ANumeroPonderation); });
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) {
  Suppression(Xi(), ANumeroSaisiePrecision, Controle::Existence);
}

IPtr<IResultat> TServiceSaisiePrecision::SupprimerTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Suppression, ATableauSaisiePrecisions, AOption,
                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

IPtr<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SaisiePrecision_Operations.inc"
