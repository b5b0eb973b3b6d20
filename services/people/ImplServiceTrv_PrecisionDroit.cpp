#include "services/people/ImplServiceTrv_PrecisionDroit.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_PrecisionDroit.h"

MK_DEFINIR_CADRE_SERVICE(TServicePrecisionDroit, IServicePrecisionDroit, DescriptionServicePrecisionDroit,
                         cMasqueClientsTrvEtVlm)

TXiPrecisionDroit& TServicePrecisionDroit::Xi() const { return *BaseTrv().XiPrecisionDroit(); }

void TServicePrecisionDroit::Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                                   const TypePrecisionDroitSur& ASur, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePrecisionDroit& APrecision) {
    APrecision.Genre = AGenre;
    APrecision.Pour = APour;
    APrecision.Sur = ASur;
  });
}

IPtr<IResultat> TServicePrecisionDroit::Supprimer(uint32_t ANumeroPrecisionDroit) {
  Suppression(Xi(), ANumeroPrecisionDroit, Controle::Supprimable);
  return nullptr;
}

IPtr<IResultat> TServicePrecisionDroit::SupprimerTableau(TOpenArray<uint32_t> ATableauArticles,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Xi(), ATableauArticles, AOption,
                          [&](uint32_t ANumero) { return Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PrecisionDroit_Operations.inc"
