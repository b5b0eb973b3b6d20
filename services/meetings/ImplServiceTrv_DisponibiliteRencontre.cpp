#include "services/meetings/ImplServiceTrv_DisponibiliteRencontre.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDisponibiliteRencontre, IServiceDisponibiliteRencontre,
                         DescriptionServiceDisponibiliteRencontre, cMasqueClientsTrvEtVlm)

TXiDisponibiliteRencontre& TServiceDisponibiliteRencontre::Xi() const { return *BaseTrv().XiDisponibiliteRencontre(); }

namespace {

// The stored map is 45 words: a shorter array would be read past its end,
// a longer one cut without a word. Either is refused before any write.
void CopierCarte(const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, TypeIndisponibiliteRencontre& ACarte) {
  if (AIndisponibilites.Length() != cNbMotsIndisponibiliteRencontre)
    throw EArgumentInvalide(u"Carte d'indisponibilités de " + UIntToStr(AIndisponibilites.Length()) + u" mots (" +
                            UIntToStr(cNbMotsIndisponibiliteRencontre) + u" attendus)");
  for (int32_t i = 0; i < cNbMotsIndisponibiliteRencontre; ++i) ACarte[i] = AIndisponibilites[i];
}

}  // namespace

void TServiceDisponibiliteRencontre::Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
                                           uint32_t ANumeroRencontre,
                                           const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
                                           uint32_t& ANumeroCree) {
  TypeIndisponibiliteRencontre carte;
  CopierCarte(AIndisponibilites, carte);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeDisponibiliteRencontre& ALigne) {
    ALigne.NumeroSessionRencontre = ANumeroSessionRencontre;
    ALigne.GenreElement = AGenreRencontre;
    ALigne.NumeroElement = ANumeroRencontre;
    ALigne.Indisponibilites = carte;
  });
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    uint32_t ANumeroDisponibiliteRencontre, const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
  TypeIndisponibiliteRencontre carte;
  CopierCarte(AIndisponibilites, carte);
  ModificationSansControle(Xi(), ANumeroDisponibiliteRencontre,
                           [&](TypeDisponibiliteRencontre& ALigne) { ALigne.Indisponibilites = carte; });
}

void TServiceDisponibiliteRencontre::Supprimer(uint32_t ANumeroDisponibiliteRencontre) {
  Suppression(Xi(), ANumeroDisponibiliteRencontre, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre_Operations.inc"
