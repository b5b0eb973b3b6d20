#pragma once
// The class parts. Plain registration, mask 10. A creation checks the new
// row's references first, then in one transaction makes the row, has the
// partition service recolour the class when the part is the first of its
// partition, and ties the part to the other parts of its class when asked.
// A deletion takes, in one transaction, every row that names the part as a
// resource (each through its table's service), then the row; the last part
// of a partition takes the partition with it. Main thread only.
#include "platform/Ressources.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"

class TXiPartieDeClasse;

// "valeur génération invalide": EArgumentInvalide's message for a generation
// value that does not fit its rule.
extern const TResourceString rsValeurGenerationInvalide;

class TServicePartieDeClasse final : public TServiceLocal, public IServicePartieDeClasse {
  MK_CLASSE(TServicePartieDeClasse);

 public:
  TServicePartieDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation
  // The row as given; recoloured as below, never tied.
  void CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) override;
  // The table's defaults with the name, the class and the partition; with
  // AOptionsCreerRelations the part is tied to the parts of its class in
  // the other partitions: mandatorily to every one when its partition
  // holds variable-size groups, else to the variable-size groups parts
  // only, the others optionally; each tie made by hand.
  void Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AOptionsCreerRelations,
             uint32_t& ANumeroCree) override;
  // Creer with the rule and its value, always tied. Before anything
  // changes, EArgumentInvalide rsValeurGenerationInvalide unless the value
  // fits the rule: 0 for GAPAucun and GAPAutre, an existing subject for
  // GAPMatiere, 1 or 2 for halving and girls-and-boys; thirds take none.
  void CreerParGenerationAuto(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                              TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                              uint32_t AValeurGeneration, uint32_t& ANumeroCree) override;
  // The part must exist and be deletable; then in one transaction: its
  // import-service correspondences (and its linked parts') go; a class is
  // made of the class table's defaults with the part's name, head count and
  // import division, as an extract, with the calendar of rank 1 (when
  // there is one) and a constraints row of its own; the part's group
  // components are each deleted and made again with the new class; its
  // course links that meet the year's weeks name the new class instead;
  // then the part is deleted as by Supprimer (per pupil). ANumeroCree: the
  // new class.
  void TransformerEnClasse(uint32_t ANumeroPartie, uint32_t& ANumeroCree) override;

  MK_OPERATIONS_GENEREES(TServicePartieDeClasse);
  // The rule and its value set, with no modifiability check and no check
  // of the value; a subject rule (GAPMatiere) changes nothing: it is given
  // by ModifierGenerationAutomatiqueMatiere alone.
  void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                     uint32_t AValeurGeneration) override;
  // The subject must exist (0 refused); the rule becomes GAPMatiere with
  // the subject as its value.
  void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroMatiere) override;
  // The division must be 0 or exist; no modifiability check. With a
  // division the part takes its name, and its head count when the part has
  // none; without, the division's name is emptied.
  void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP) override;

  // ---- Deletion
  // Checked as deletable; then in one transaction, for the part as a
  // resource: its group components, its pupils' memberships (with
  // AGestionParEleve, the automatic links and the delegates), its links
  // with other parts, its constraint violations (one by one, on the base
  // object's list), its timetable changes, publications, absences and staff
  // links; the row; then, when the part had a partition that is left
  // without parts, the class is recoloured and the partition deleted (with
  // the base's per-pupil setting). Lists found empty make no call.
  void Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPartieDeClasse& Xi() const;
  // The row checked against its references, then in one transaction
  // created, the class recoloured when the part is its partition's first,
  // and tied when asked; the new number.
  uint32_t CreerPartie(TypePartieDeClasse& APartie, bool ALier);
  // The class's recolouring when the part is the only one of its
  // partition.
  void AppliquerRegleCouleur(uint32_t ANumeroPartie, const TypePartieDeClasse& APartie);
  // The ties of a new part to the parts of its class in other partitions.
  void LierNouvellePartie(uint32_t ANumeroPartie, const TypePartieDeClasse& APartie);
};
