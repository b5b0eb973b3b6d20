#include "services/meetings/ImplServiceTrv_ConvocationConseil.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"

MK_DEFINIR_CLASSE(TServiceConvocationConseil, TServiceLocal, nullptr)

TServiceConvocationConseil::TServiceConvocationConseil(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceConvocationConseil::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceConvocationConseil, cMasqueClientsTrvEtVlm);
}

bool TServiceConvocationConseil::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceConvocationConseil, IServiceConvocationConseil>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiConvocationConseil& TServiceConvocationConseil::Xi() const { return *BaseTrv().XiConvocationConseil(); }

TXi* TServiceConvocationConseil::TableDuGenre(TypeGenreConvocationConseil AGenre) const {
  switch (AGenre) {
    case GCC_Eleve: return BaseTrv().XiEleve();
    case GCC_Responsable: return BaseTrv().XiResponsable();
    case GCC_President:
    case GCC_AutrePersonnel: break;
  }
  return BaseTrv().XiPersonnel();
}

void TServiceConvocationConseil::VerifierExclusivite(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre,
                                                     uint32_t ANumeroConvoque) {
  TypeGenreConvocationConseil autre;
  if (AGenre == GCC_President)
    autre = GCC_AutrePersonnel;
  else if (AGenre == GCC_AutrePersonnel)
    autre = GCC_President;
  else
    return;
  if (Xi().NumeroConvocation(autre, ANumeroConvoque, ANumeroConseil) != 0) LeverResultatModificationImpossible(&Xi());
}

uint32_t TServiceConvocationConseil::CreerConvocation(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre,
                                                      uint32_t ANumeroConvoque, bool AEstObligatoire) {
  VerifierExclusivite(ANumeroConseil, AGenre, ANumeroConvoque);
  return CreationInitialisee(Xi(), [&](TypeConvocationConseil& AConvocation) {
    AConvocation.NumeroConseil = ANumeroConseil;
    AConvocation.GenreConvoque = AGenre;
    AConvocation.NumeroConvoque = ANumeroConvoque;
    AConvocation.EstObligatoire = AEstObligatoire;
  });
}

void TServiceConvocationConseil::CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AConvocationConseil);
}

void TServiceConvocationConseil::Creer(uint32_t ANumeroConseil, const TypeGenreConvocationConseil& AGenreConvoque,
                                       uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
  if (AGenreConvoque == GCC_President) {
    CreerObligatoire(ANumeroConseil, AGenreConvoque, ANumeroConvoque, ANumeroCree);
    return;
  }
  ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, false);
}

void TServiceConvocationConseil::CreerObligatoire(uint32_t ANumeroConseil,
                                                  const TypeGenreConvocationConseil& AGenreConvoque,
                                                  uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
  ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, true);
}

void TServiceConvocationConseil::ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil,
                                                            const TypeGenreConvocationConseil& AGenreConvoque,
                                                            uint32_t ANumeroConvoque) {
  TableDuGenre(AGenreConvoque)->VerifierArticleExiste(ANumeroConvoque, false);
  ModificationSansControle(Xi(), ANumeroConvocationConseil, [&](TypeConvocationConseil& AConvocation) {
    AConvocation.GenreConvoque = AGenreConvoque;
    AConvocation.NumeroConvoque = ANumeroConvoque;
  });
}

IPtr<IResultat> TServiceConvocationConseil::ModifierRessourceConvoqueeTableau(
    TOpenArray<uint32_t> ATableauConvocations, const TypeGenreConvocationConseil& AGenreConvoque,
    uint32_t ANumeroConvoque, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauConvocations, AOption,
      [&](uint32_t ANumero) { ModifierRessourceConvoquee(ANumero, AGenreConvoque, ANumeroConvoque); });
}

void TServiceConvocationConseil::ModifierRessourceConvoqueeEtObligatoire(
    uint32_t ANumeroConvocationConseil, const TypeGenreConvocationConseil& AGenreConvoque, uint32_t ANumeroConvoque,
    bool AEstObligatoire) {
  TableDuGenre(AGenreConvoque)->VerifierArticleExiste(ANumeroConvoque, false);
  ModificationSansControle(Xi(), ANumeroConvocationConseil, [&](TypeConvocationConseil& AConvocation) {
    AConvocation.GenreConvoque = AGenreConvoque;
    AConvocation.NumeroConvoque = ANumeroConvoque;
    AConvocation.EstObligatoire = AEstObligatoire;
  });
}

void TServiceConvocationConseil::Supprimer(uint32_t ANumeroConvocationConseil) {
  Suppression(Xi(), ANumeroConvocationConseil, Controle::Existence);
}

IPtr<IResultat> TServiceConvocationConseil::SupprimerTableau(TOpenArray<uint32_t> ATableauConvocationsConseil,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauConvocationsConseil, AOption,
                          [this](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ConvocationConseil_Operations.inc"
