#pragma once
// The substitutions of courses: a normal course replaced over some weeks by
// a replacement, cancelled or study-period course, one link per pair. The
// labels of the normal course follow the weeks of the link through the
// list's label service: a link that grows copies the course's one label
// onto the added weeks, a link that shrinks or goes clears the labels of
// the weeks where the course is back to normal. Plain registration, mask
// 10. Main thread only.
#include "platform/Ressources.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"

class TXiRelationCoursSubstitut;

// EArgumentInvalide's message for a pair of courses whose states allow no
// substitution.
extern const TResourceString rsRelationCoursSubstitutMauvaisStatut;

class TServiceRelationCoursSubstitut final : public TServiceLocal, public IServiceRelationCoursSubstitut {
  MK_CLASSE(TServiceRelationCoursSubstitut);

 public:
  TServiceRelationCoursSubstitut(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Both courses must exist (EExceptionArticleInexistant); weeks 1 to 52
  // empty: EArgumentInvalide with an empty message; a normal course replaced
  // by anything but a replacement, cancelled or study-period course:
  // EArgumentInvalide rsRelationCoursSubstitutMauvaisStatut. Nothing is
  // created then; otherwise the link (N, S, D) as given.
  void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut, const TypeDomaine& ADomaine,
             uint32_t& ANumeroCree) override;
  // The link's weeks less the removed, plus the added, in one transaction:
  // the link rewritten (and the normal course's one label copied onto the
  // weeks added), or deleted when no week is left; then the labels of the
  // removed weeks where the normal course is back to normal go.
  void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  // The link, then the labels of its weeks where the normal course is back
  // to normal. No transaction of its own.
  void Supprimer(uint32_t ANumeroRelationCoursSubstitut) override;
  MK_OPERATIONS_GENEREES(TServiceRelationCoursSubstitut);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationCoursSubstitut& Xi() const;
};
