#pragma once
// The partitions of the classes. Plain registration, mask 10. The parts of
// a class's partitions are coloured in turn from the EGA palette; switching
// partitions to or from variable-size groups first asks the variable-size
// groups query which partitions the switch draws in and refuses it when it
// cannot be made or, unless forced, when it spreads beyond the partitions
// asked for. A deletion takes the partition's parts (which may take the
// partition with the last of them) and frees the precision entries that
// impose it. Main thread only.
#include "foundation/TypeEnsemble.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Partition.h"

class TXiPartition;

class TServicePartition final : public TServiceLocal, public IServicePartition {
  MK_CLASSE(TServicePartition);

 public:
  TServicePartition(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given; no transaction.
  void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
  // The table's defaults with the name, the class, the rule and AGAEV as
  // Gaev; no transaction, nothing else made. A class of no row (0 included)
  // raises EExceptionArticleInexistant first.
  void Creer(const Chaine& ANom, uint32_t ANumeroClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
             bool AGAEV, uint32_t& ANumeroCree) override;
  // In one transaction: the name set, then the class recoloured when the
  // partition has parts.
  void ModifierNom(uint32_t ANumeroPartition, const Chaine& ANom) override;
  MK_OPERATIONS_GENEREES(TServicePartition);
  // The class must exist (0 refused); in one transaction its partitions
  // that have parts, in ascending number order, take in turn EGA colours 5
  // ($800080) and 11 ($FFFF80), starting with 5; a partition whose change
  // raises keeps its colour and does not take its turn.
  void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;
  // The partitions, and those the query draws in, become variable-size
  // groups: before anything changes, TResultatBaseModificationImpossible
  // (raised) when the query finds the switch impossible, or when it draws
  // in other partitions and AForcerPropagation is False. Then in one
  // transaction, per partition in ascending order: Gaev set, and each of
  // its parts tied mandatorily (by hand) to the parts of its class in the
  // other partitions, its links with the parts of its own partition
  // deleted.
  void AffecterGAEVTableau(TOpenArray<uint32_t> ATableauPartitions, bool AForcerPropagation) override;
  // The reverse, refused in the same way: Gaev cleared, and the links of
  // each part with the parts of its class in the other partitions made
  // optional, except those with variable-size groups parts or with parts
  // that share a pupil with it.
  void EnleverGAEVTableau(TOpenArray<uint32_t> ATableauPartitions, bool AForcerPropagation) override;
  // The partition must exist (0 refused); then in one transaction its parts
  // are deleted (with AGestionParEleve), the precision entries that impose
  // it impose none, and the row is deleted when the last part has not
  // already taken it.
  void Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPartition& Xi() const;
  // The partitions that switching ATableauPartitions draws in (AGaev: to
  // variable-size groups), after the refusals of AffecterGAEVTableau.
  TypeEnsembleCardinal PartitionsABasculer(TOpenArray<uint32_t> ATableauPartitions, bool AGaev,
                                           bool AForcerPropagation);
  // A part of a partition just switched to variable-size groups.
  void AffecterGAEVPartie(uint32_t ANumeroPartie);
  // A part of a partition just switched back.
  void EnleverGAEVPartie(uint32_t ANumeroPartie);
};
