#pragma once
// The precision entries of the course links. Plain registration, mask 10.
// The one-field changes check no modifiability (the table checks the
// references); a deletion has no cascade. The array operations count no
// success: their partial result holds the failures alone, and its count
// stays 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"

class TServiceSaisiePrecision final : public TServiceLocal, public IServiceSaisiePrecision {
  MK_CLASSE(TServiceSaisiePrecision);

 public:
  TServiceSaisiePrecision(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void ModifierSurModele(uint32_t ANumeroSaisiePrecision, TypeSaisiePrecision& ASaisiePrecision) override;
  MK_OPERATIONS_GENEREES(TServiceSaisiePrecision);
  IPtr<IResultat> ModifierPartitionTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                           uint32_t ANumeroPartitionImposee,
                                           TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierMatiereTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierAlternanceTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroAlternance,
                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierPonderationTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroSaisiePrecision) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauSaisiePrecisions,
                                   TypeOptionOperationTableau AOption) override;
  // Every entry, in ascending number order, through SupprimerTableau.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSaisiePrecision& Xi() const;
  // AOperation over the numbers, successes not counted.
  IPtr<IResultat> Tableau(GenreTableau AGenre, TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                          const std::function<void(uint32_t)>& AOperation);
};
