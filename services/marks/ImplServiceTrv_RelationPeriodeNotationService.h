#pragma once
// The links of a teaching service with the grading periods: whether the
// period is active for the service, its coefficients, roundings, bonus and
// ECTS credits there. A plain table service, but for the switch of a
// period's activity, which carries the service's other links along with it
// (the year, the periods of the other standard kind), its sub-services'
// links of the period and, when the period goes off, the parents of the
// services attached to it, then detaches the attached services that share
// no active period with their parent any more. Plain registration, mask 10.
// Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/structure/Type_GenreNotation.h"

class TXiRelationPeriodeNotationService;

class TServiceRelationPeriodeNotationService final : public TServiceLocal,
                                                     public IServiceRelationPeriodeNotationService {
  MK_CLASSE(TServiceRelationPeriodeNotationService);

 public:
  TServiceRelationPeriodeNotationService(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                         TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given, checked by the table only.
  void CreerSurModele(TypeRelationPeriodeNotationService& ARelationPeriodeNotationService,
                      uint32_t& ANumeroCree) override;
  // The period must exist or be 0; the table's defaults for the rest.
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  // The whole row replaced by the given one, which takes the stored Ident.
  void Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) override;
  // One field each, with no check of their own beyond the link's existence.
  MK_OPERATIONS_GENEREES(TServiceRelationPeriodeNotationService);
  void ModifierMoyenneParSousMatiere(uint32_t ANumeroRelationPeriodeNotationService,
                                     bool AMoyenneParSousMatiere) override;
  void ModifierRefBulletinSurLaClasse(uint32_t ANumeroRelationPeriodeNotationService,
                                      bool ARefBulletinSurLaClasse) override;
  void ModifierUniquementNotesSupA10(uint32_t ANumeroRelationPeriodeNotationService,
                                     bool AUniquementNotesSupA10) override;
  void ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                  uint16_t ACoefficientService) override;
  void ModifierCoefficientNoteHaute(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientNoteHaute) override;
  void ModifierCoefficientNoteBasse(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientNoteBasse) override;
  void ModifierArrondiMoyClasseGroupe(uint32_t ANumeroRelationPeriodeNotationService,
                                      Type_Arrondi::TypeArrondi AArrondi) override;
  // The link's activity reversed, then carried to the other links (see the
  // unit's comment), each change through ModifierPeriodeActive of the base's
  // list, all in one transaction: a failure anywhere undoes them all.
  void InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) override;
  // In one transaction: the pupils' bonus and ECTS rows of the link deleted
  // by their services, which go on past a row they cannot delete; such a
  // row then makes the table refuse the link, and everything rolls back.
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationService) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPeriodeNotationService& Xi() const;
  // The activity of a link set through the service that the base's list
  // holds, as every propagated change is made.
  void ChangerActivite(uint32_t ANumeroRelation, bool APeriodeActive) const;

  void PropagerActivite(uint32_t ANumeroRelation);
  void PropagerASousService(uint32_t ANumeroPeriode, uint32_t ANumeroSousService, bool APeriodeActive,
                            TypeGenreNotation AGenre);
  void DesactiverServicePere(uint32_t ANumeroServiceRattache, uint32_t ANumeroPeriode, TypeGenreNotation AGenre);
  void DesactiverSousService(uint32_t ANumeroPeriode, uint32_t ANumeroSousService, TypeGenreNotation AGenre);
  // The change of AGenre's period carried to the service's other links as
  // the service's own kind of grading wants it.
  void AppliquerActiviteSelonGenre(uint32_t ANumeroRelation, TypeGenreNotation AGenre);
  void AlignerLiensAutreGenre(uint32_t ANumeroService, TypeGenreNotation AGenreService, TypeGenreNotation AGenre,
                              bool APeriodeActive);
  void ModifierActiviteAnnee(uint32_t ANumeroService, bool APeriodeActive);
  bool EstActiveDeGenre(uint32_t ANumeroService, TypeGenreNotation AGenre) const;
  TypeGenreNotation GenreNotationDuService(uint32_t ANumeroService) const;
  bool EstPeriodeCloturee(uint32_t ANumeroPeriode, uint32_t ANumeroService) const;

  void VerifierRattachements(uint32_t ANumeroService);
  void VerifierRattachement(uint32_t ANumeroService);
};
