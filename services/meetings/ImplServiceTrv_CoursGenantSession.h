#pragma once
// The courses that hinder a session of class councils, one row per session
// and course with the course's priority in the session. Plain registration,
// mask 10. A priority change checks that the row may be modified; nothing
// cascades. The array operations count no success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"

class TServiceCoursGenantSession final : public TServiceLocal, public IServiceCoursGenantSession {
  MK_CLASSE(TServiceCoursGenantSession);

 public:
  TServiceCoursGenantSession(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the session, the course and the priority (the
  // table checks both references and refuses a second row of the pair).
  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, TypePrioriteCoursGenant APriorite,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceCoursGenantSession);
  // False when the session lists no row of the course, or when the course
  // is to become compulsory while one of its teachers or rooms sits in a
  // council of the session at the same time (the row is then left as it
  // was); otherwise the row takes the priority. The course, then the
  // session, must exist.
  bool ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                TypePrioriteCoursGenant APriorite) override;
  // ChangerPrioriteDeSession for each course of the array (its answer
  // unused); the partial result is over the courses.
  IPtr<IResultat> ChangerPrioriteDuTableauDeSession(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroSession,
                                                    TypePrioriteCoursGenant APriorite,
                                                    TypeOptionOperationTableau AOption) override;
  // In one transaction, a compulsory row for each teaching course (neither
  // a council nor a father course) that the session does not list yet: a
  // second call adds only the courses made since.
  void CreerPourSession(uint32_t ANumeroSession) override;
  void Supprimer(uint32_t ANumeroCoursGenantSession) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCoursGenantSession& Xi() const;
};
