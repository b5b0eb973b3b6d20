#pragma once
// The staff profiles: named sets of rights that several staff members share,
// one rubric of 37 rights per connection mode (the desktop client, the web
// spaces). Plain registration, mask 10. One setter per right: each reads the
// row, changes the rubric of the given mode only, keeping the rights that
// depend on each other consistent, and writes it back, without the
// modifiability check, so that the built-in "Profil 1", whose label and
// existence are protected, still takes its rights. A deleted profile's staff
// move to "Profil 1" first. Main thread only.
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"

class TXiAutorisationPersonnel;

class TServiceAutorisationPersonnel final : public TServiceLocal, public IServiceAutorisationPersonnel {
  MK_CLASSE(TServiceAutorisationPersonnel);

 public:
  TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row created as given (the table keeps the labels unique).
  void CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) override;
  // The table's new profile (made by a user, entry allowed in both modes
  // with each mode's defaults) under that label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The stored row's Ident copied into the caller's record, which then
  // replaces the row; no modifiability check (the built-in profile is set up
  // through it).
  void Modifier(uint32_t ANumeroAutorisationPersonnel, TypeAutorisationPersonnel& AAutorisationPersonnel) override;
  MK_OPERATIONS_GENEREES(TServiceAutorisationPersonnel);
  // True: entry allowed and the mode's default rights (the absence,
  // school-life and competence rights reset to the defaults; the punishment
  // and personal-information rights kept). False: the whole rubric of the
  // mode cleared. A mode outside the enumeration raises ERangeError and
  // changes nothing.
  void ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
                               bool ASaisieAutorisee) override;

  // ---- One right each, in the given mode only. The links: absence entry
  // off takes away reasons, meal and boarding absences; roll call off takes
  // away its simplified form; competence access sets every pillar to its
  // value and, off, takes away evaluation and validations; a pillar on opens
  // the competence access; news entry on opens news reading, news reading
  // off closes news entry; agenda entry on opens agenda reading, agenda
  // reading off closes "only my events". A mode outside the enumeration
  // raises ERangeError and changes nothing.
  void ModifierAutAbsence_AutoriserSaisieAbsence(uint32_t ANumeroAutorisationPersonnel,
                                                 TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_ConsulterAbsence(uint32_t ANumeroAutorisationPersonnel,
                                           TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_ConsulterDispense(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_AutoriserSaisie_Dispense(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(uint32_t ANumeroAutorisationPersonnel,
                                                                TypeModeConnectionPersonnel AModeConnection,
                                                                bool AValeur) override;
  void ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(uint32_t ANumeroAutorisationPersonnel,
                                                             TypeModeConnectionPersonnel AModeConnection,
                                                             bool AValeur) override;
  void ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(uint32_t ANumeroAutorisationPersonnel,
                                                       TypeModeConnectionPersonnel AModeConnection,
                                                       bool AValeur) override;
  void ModifierAutAbsence_AutoriserSaisie_Suivi(uint32_t ANumeroAutorisationPersonnel,
                                                TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_SaisieSimplifiee(uint32_t ANumeroAutorisationPersonnel,
                                           TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_ModifierMotifs(uint32_t ANumeroAutorisationPersonnel,
                                         TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_ModifierAbsencesRepas(uint32_t ANumeroAutorisationPersonnel,
                                                TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_ModifierAbsencesInternat(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_AutoriserEnvoiCourrier(uint32_t ANumeroAutorisationPersonnel,
                                                 TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutAbsence_AutoriserEnvoiSMS(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesCompetences(uint32_t ANumeroAutorisationPersonnel,
                                              TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier1(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier2(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier3(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier4(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier5(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier6(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilier7(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_AccesPilierPerso(uint32_t ANumeroAutorisationPersonnel,
                                              TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_SaisirEvaluations(uint32_t ANumeroAutorisationPersonnel,
                                               TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_ValiderItems(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutCompetence_ValiderCompetences(uint32_t ANumeroAutorisationPersonnel,
                                                TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutPunition_ConsulterRetenuesEtTIG(uint32_t ANumeroAutorisationPersonnel,
                                                  TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutVieEtablissement_ConsulterActualites(uint32_t ANumeroAutorisationPersonnel,
                                                       TypeModeConnectionPersonnel AModeConnection,
                                                       bool AValeur) override;
  void ModifierAutVieEtablissement_SaisirActualites(uint32_t ANumeroAutorisationPersonnel,
                                                    TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutVieEtablissement_ConsulterMenus(uint32_t ANumeroAutorisationPersonnel,
                                                  TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutVieEtablissement_ConsulterAgenda(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutVieEtablissement_ModifierAgendas(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutVieEtablissement_UniquementMesEvenements(uint32_t ANumeroAutorisationPersonnel,
                                                           TypeModeConnectionPersonnel AModeConnection,
                                                           bool AValeur) override;
  void ModifierAutInfos_ModifierFichePersonnel(uint32_t ANumeroAutorisationPersonnel,
                                               TypeModeConnectionPersonnel AModeConnection, bool AValeur) override;
  void ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(uint32_t ANumeroAutorisationPersonnel,
                                                             TypeModeConnectionPersonnel AModeConnection,
                                                             bool AValeur) override;
  void ModifierAutInfos_EstAutoriseATelechargerClient(uint32_t ANumeroAutorisationPersonnel,
                                                      TypeModeConnectionPersonnel AModeConnection,
                                                      bool AValeur) override;

  // Refused for "Profil 1"; otherwise, in one transaction, the profile's
  // staff (ascending numbers) moved to "Profil 1" by the staff service, then
  // the row deleted. Any failure undoes the whole deletion.
  void Supprimer(uint32_t ANumeroAutorisationPersonnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAutorisationPersonnel& Xi() const;
  // The row read (EExceptionArticleInexistant when missing), the rubric of
  // AMode changed by AChangement, the row written back.
  void ModifierRubrique(uint32_t ANumero, TypeModeConnectionPersonnel AMode,
                        const std::function<void(TypeRubriqueAutorisation&)>& AChangement);
};
