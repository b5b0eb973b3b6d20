#pragma once
// The calendars of a school base: their creation, label and rank, the
// deletion that hands a calendar's classes and courses to the calendar of
// lowest rank among the others, the rebuilding of the periods of a standard
// model's calendar and the refresh of the weekly calendar when the
// frequencies change. The periods, their links and the publications belong
// to their own services, reached through the list at each call. No
// calendar is protected. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"

class TServiceCalendrier final : public TServiceLocal, public IServiceCalendrier {
  MK_CLASSE(TServiceCalendrier);

 public:
  TServiceCalendrier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // No check: several calendars may share a model or a rank.
  void Creer(const Chaine& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceCalendrier);
  // The only calendar of that standard model gets its periods anew between
  // the two dates, in one transaction: its periods shared with other
  // calendars are first left to them, its own periods and links deleted,
  // the model's periods and the full-year links created, the weekly
  // alternations that no longer serve removed. A custom model: "Modification
  // impossible"; none or several calendars of the model: "Article
  // Inexistant"; nothing changes then.
  void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate, TDateTime ADerniereDate,
                             const TDomaineDynArray& ADomainesFrequences) override;
  // Each period of the only weekly calendar brought in step with the
  // frequencies, in one transaction; nothing without such a calendar.
  void MettreAJourHebdomadaireSurChangementFrequences() override;
  // In one transaction: the calendar's classes and courses handed to the
  // calendar of lowest rank among the others (0 for the only one), its own
  // periods, its links and its publications deleted, the numbers the
  // alternations' table keeps for its model's built-in alternations
  // cleared, then the row. Each array call is made even when empty; the
  // courses' refusals are not looked at.
  void Supprimer(uint32_t ANumeroCalendrier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCalendrier& Xi() const;
};
