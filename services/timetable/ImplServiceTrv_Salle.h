#pragma once
// The school's rooms. A room of more than one occurrence is a group of rooms
// that the timetable may use several times at once; the room-group links
// attach member rooms (groups among them) to a group. The service keeps a
// room's number of occurrences within what its members need, what its
// parent group can give and what the timetable already uses of it, keeps
// capacities decreasing from the rooms up to their groups, hands a group's
// site down to its members and deletes a room with every row that refers to
// it, in one transaction. Plain registration, mask 10. The table's built-in
// empty room may be neither changed nor deleted. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Salle.h"

class TXiSalle;

class TServiceSalle final : public TServiceLocal, public IServiceSalle {
  MK_CLASSE(TServiceSalle);

 public:
  TServiceSalle(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table refuses a name already taken).
  void CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) override;
  // The table's defaults (one occurrence, the principal site) with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSalle);
  // The room must exist and not be the built-in one, then in one transaction:
  // the change checked (ControleNombreDOccurences; a refusal raises EResultat
  // with TResultatBaseModificationElementImpossible and writes nothing), the
  // row written, then a group that becomes a single room loses its resources'
  // priorities and a room that becomes a group gets them built from its
  // courses.
  void ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) override;
  // 0 (no capacity) always; otherwise at least the capacity of every group
  // above the room and at most that of every room below it (capacities of
  // 0 ignored), else EResultat with
  // TResultatBaseModificationElementImpossible before anything is written.
  void ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) override;
  // The site must exist (0 passes to the table's own check); in one
  // transaction the room's site, then, for a group, that of every room
  // below it.
  void ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) override;
  // The import room must exist (0: none).
  void ModifierSalleGEP(uint32_t ANumeroSalle, uint32_t ANumeroSalleGEP) override;
  // The room must exist and not be the built-in one; in one transaction: a
  // group's members handed to the group above it (after its highest
  // priority) or let go, the room taken out of its group, its family
  // links, meeting assignments, availabilities, constraint violations,
  // timetable modifications, publications, resource priorities, staff
  // links and right precisions deleted by their services, then the row.
  // Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSalle) override;
  // SupprimerTableau of every room, in ascending number order.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // The code of a change of the room's occurrences to ANombre: 0 to 4
  // accept it (0 the same value, 1 a single room becomes a group, 2 a group
  // grows, 3 a group shrinks, 4 a group becomes a single room), above 4
  // refuse it (5 a single room of a group would become a group, 6 the room
  // cannot be read, 7 and 12 below the timetable's peak use, 8 below the
  // members' occurrences, 9 a group with members would become a single
  // room, 10 above 100, 11 no occurrence, 13 more than the parent group
  // can give). The first rule that applies gives the code.
  int32_t ControleNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombre);
  // The most courses that use the room or the rooms below it at one place
  // of the grid in one week, over the planned timetable and over the
  // timetable as changed (substitutions, cancellations, replacements and
  // permanences).
  int32_t OccupationMaximale(uint32_t ANumeroSalle);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSalle& Xi() const;
};
