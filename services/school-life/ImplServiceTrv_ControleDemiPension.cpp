#include "services/school-life/ImplServiceTrv_ControleDemiPension.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"

MK_DEFINIR_CADRE_SERVICE(TServiceControleDemiPension, IServiceControleDemiPension,
                         DescriptionServiceControleDemiPension, cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches.
namespace ImplControleDemiPension {

// The meal of a Cardinal ordinal: the rows hold two entries per count, and
// any other value would be written outside them.
TypeGenreRepasEleve Repas(uint32_t AGenreRepas) {
  if (AGenreRepas > RepasSoir)
    throw EArgumentInvalide(u"Genre de repas invalide : " + UIntToStr(AGenreRepas) + u" (0 ou 1 attendu)");
  return static_cast<TypeGenreRepasEleve>(AGenreRepas);
}

}  // namespace ImplControleDemiPension

TXiControleDemiPension& TServiceControleDemiPension::Xi() const { return *BaseTrv().XiControleDemiPension(); }

void TServiceControleDemiPension::Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille, uint32_t AGenreRepas,
                                        uint32_t ANbrInscrits, uint32_t ANbrAPreparer, uint32_t ANbrAPreparerSup,
                                        uint32_t ANbrServis, uint32_t ANbrServisSup, uint32_t& ANumeroCree) {
  const TypeGenreRepasEleve repas = ImplControleDemiPension::Repas(AGenreRepas);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeControleDemiPension& AControle) {
    AControle.Date = ADate;
    AControle.Heure = AHeure;
    AControle.Verrouille[repas] = AVerrouille;
    AControle.NombreInscrits[repas] = ANbrInscrits;
    AControle.NombreRepasAPreparer[repas] = ANbrAPreparer;
    AControle.NombreRepasAPreparerSup[repas] = ANbrAPreparerSup;
    AControle.NombreRepasServis[repas] = ANbrServis;
    AControle.NombreRepasServisSup[repas] = ANbrServisSup;
  });
}

void TServiceControleDemiPension::Modifier(uint32_t ANumeroControleDemiPension, uint32_t AGenreRepas,
                                           uint32_t ANbrInscrits, uint32_t ANbrAbsents, uint32_t ANbrAPreparer,
                                           uint32_t ANbrServis, uint32_t ANbrServisSup) {
  const TypeGenreRepasEleve repas = ImplControleDemiPension::Repas(AGenreRepas);
  ModificationSansControle(Xi(), ANumeroControleDemiPension, [&](TypeControleDemiPension& AControle) {
    AControle.NombreInscrits[repas] = ANbrInscrits;
    AControle.NombreAbsentsPrevus[repas] = ANbrAbsents;
    AControle.NombreRepasAPreparer[repas] = ANbrAPreparer;
    AControle.NombreRepasServis[repas] = ANbrServis;
    AControle.NombreRepasServisSup[repas] = ANbrServisSup;
  });
}

void TServiceControleDemiPension::ModifierNombre(uint32_t ANumero,
                                                 TypeTableauCardinalGenreRepasEleve TypeControleDemiPension::*AChamp,
                                                 uint32_t AGenreRepas, uint32_t ANombre) {
  const TypeGenreRepasEleve repas = ImplControleDemiPension::Repas(AGenreRepas);
  ModificationSansControle(Xi(), ANumero,
                           [&](TypeControleDemiPension& AControle) { (AControle.*AChamp)[repas] = ANombre; });
}

void TServiceControleDemiPension::ModifierNombreRepasAPreparerDemiPension(uint32_t ANumeroControleDemiPension,
                                                                          uint32_t ANombre, uint32_t AGenreRepas) {
  ModifierNombre(ANumeroControleDemiPension, &TypeControleDemiPension::NombreRepasAPreparer, AGenreRepas, ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasAPreparerSupDemiPension(uint32_t ANumeroControleDemiPension,
                                                                             uint32_t ANombre, uint32_t AGenreRepas) {
  ModifierNombre(ANumeroControleDemiPension, &TypeControleDemiPension::NombreRepasAPreparerSup, AGenreRepas, ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasServisDemiPension(uint32_t ANumeroControleDemiPension,
                                                                       uint32_t ANombre, uint32_t AGenreRepas) {
  ModifierNombre(ANumeroControleDemiPension, &TypeControleDemiPension::NombreRepasServis, AGenreRepas, ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasServisSupDemiPension(uint32_t ANumeroControleDemiPension,
                                                                          uint32_t ANombre, uint32_t AGenreRepas) {
  ModifierNombre(ANumeroControleDemiPension, &TypeControleDemiPension::NombreRepasServisSup, AGenreRepas, ANombre);
}

void TServiceControleDemiPension::ModifierVerrouillageDemiPension(uint32_t ANumeroControleDemiPension, bool AVerrouille,
                                                                  uint32_t AGenreRepas, TDateTime AHeure,
                                                                  uint32_t ANbrInscrits, uint32_t ANbrAPreparer,
                                                                  uint32_t ANbrServis) {
  const TypeGenreRepasEleve repas = ImplControleDemiPension::Repas(AGenreRepas);
  ModificationSansControle(Xi(), ANumeroControleDemiPension, [&](TypeControleDemiPension& AControle) {
    AControle.Verrouille[repas] = AVerrouille;
    AControle.Heure = AHeure;
    AControle.NombreInscrits[repas] = ANbrInscrits;
    AControle.NombreRepasAPreparer[repas] = ANbrAPreparer;
    AControle.NombreRepasServis[repas] = ANbrServis;
  });
}

void TServiceControleDemiPension::GererSurModificationGenreAbsenceRepasALaDate(const TypeGenreRepasEleve& AGenreRepas,
                                                                               TDateTime ADate,
                                                                               const TypeSetEtatAbsenceRepas& AOldSet,
                                                                               const TypeSetEtatAbsenceRepas& ANewSet) {
  const TypeGenreRepasEleve repas = ImplControleDemiPension::Repas(AGenreRepas);
  uint32_t numero = 0;
  if (!Xi().ControleRenseignePourRepas(repas, numero, ADate)) return;
  TypeControleDemiPension controle;
  if (!Xi().TryLireArticle(numero, controle)) return;
  // A set gains or loses a state.
  const auto retire = [&](TypeEtatAbsenceRepas AEtat) { return AOldSet.Contient(AEtat) && !ANewSet.Contient(AEtat); };
  const auto ajoute = [&](TypeEtatAbsenceRepas AEtat) { return ANewSet.Contient(AEtat) && !AOldSet.Contient(AEtat); };
  DansTransaction([&] {
    // A locked meal's count to prepare is final: announced absences no
    // longer move it.
    if (!controle.Verrouille[repas]) {
      const uint32_t aPreparer = controle.NombreRepasAPreparer[repas];
      if (retire(EAR_Prevue))
        ModifierNombreRepasAPreparerDemiPension(numero, aPreparer + 1, repas);
      else if (ajoute(EAR_Prevue) && aPreparer > 0)
        ModifierNombreRepasAPreparerDemiPension(numero, aPreparer - 1, repas);
    }
    const uint32_t servis = controle.NombreRepasServis[repas];
    if (retire(EAR_Effective))
      ModifierNombreRepasServisDemiPension(numero, servis + 1, repas);
    else if (ajoute(EAR_Effective) && servis > 0)
      ModifierNombreRepasServisDemiPension(numero, servis - 1, repas);
  });
}

void TServiceControleDemiPension::Supprimer(uint32_t ANumeroControleDemiPension) {
  Suppression(Xi(), ANumeroControleDemiPension, Controle::Existence);
}
