#pragma once
// The family of the reasons and natures that qualify school-life events: the
// reasons of pupils' absences, of staff absences, of exits and of lateness,
// the natures of orientation decisions, of punishments and of sanctions.
// Seven services of one form (plain registration, mask 10), each over its
// small reference table; what sets them apart is one row of the family's
// table (ImplServiceTrv_MotifsEtNatures.cpp): which one-field changes ask
// the table whether the row may change, what the deletion checks before its
// transaction, and what it does to the events that use the row (reference
// cleared, or events deleted). The whole-row and template operations never
// ask the table. Every deletion runs in one transaction with its cascade,
// rolled back whole on any exception. Main thread only.
#include <cstdint>
#include <functional>

#include "services/framework/ServiceLocal.h"

// The members of the family, one per service.
enum class MembreMotifsEtNatures : uint8_t {
  MotifAbsenceEleve,
  MotifAbsenceRessource,
  MotifDeSortie,
  MotifRetard,
  Nature,
  NaturePunition,
  NatureSanction,
};

class TServiceMotifOuNature : public TServiceLocal {
  MK_CLASSE(TServiceMotifOuNature);

 public:
  TServiceMotifOuNature(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase,
                        MembreMotifsEtNatures AMembre);

  // Those of the family's one-field changes that ask the table whether the
  // row may change (refused: TResultatBaseArticleParDefaut).
  enum class ChangementProtege : uint8_t { Libelle, Genre, Dispense };

 protected:
  // The member's table.
  TXiClientServeur_& Table() const;
  // The check the family's table gives AChangement on the row ANumero
  // (none, or the table's may-modify answer); the row is read afterwards,
  // which raises "Article inexistant" when it is missing.
  void VerifierChangement(ChangementProtege AChangement, uint32_t ANumero) const;
  // A letter or SMS template: 0 (none) or an existing row, else "Article
  // inexistant".
  void VerifierLettreType(uint32_t ANumeroLettreType) const;
  void VerifierSMSType(uint32_t ANumeroSMSType) const;
  // The array form of a one-field change: AModification on each number,
  // every success counted, no transaction.
  IPtr<IResultat> ModificationTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                      const std::function<void(uint32_t)>& AModification);
  // The row's deletion: the member's check, then in one transaction the
  // member's cascade over the events using the row and the row deleted.
  void SuppressionMembre(uint32_t ANumero);
  // Its array form: each deletion counted, no transaction of its own.
  IPtr<IResultat> SuppressionTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption);

 private:
  MembreMotifsEtNatures FMembre;
};

// The definitions every member has alike, in its implementation's source:
// its class information, its constructor, the registration of its
// interface (plain, mask 10) and the lookup of the interface.
#define MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(AClasse, AInterface, ADescription, AMembre)         \
  MK_DEFINIR_CLASSE(AClasse, TServiceMotifOuNature, nullptr)                                    \
  AClasse::AClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) \
      : TServiceMotifOuNature(AListe, ABase, ANetBase, MembreMotifsEtNatures::AMembre) {}       \
  void AClasse::EnregistrerProxies() { EnregistrerAuto(ADescription, cMasqueClientsTrvEtVlm); } \
  bool AClasse::ChercherInterface(const TGUID& AIID, void** AObj) {                             \
    return ChercherInterfaces<AClasse, AInterface>(this, AIID, AObj) ||                         \
           TServiceMotifOuNature::ChercherInterface(AIID, AObj);                                \
  }
