#pragma once
// The twelve services of the reference lists of a school base that people
// and structures point to: civilities, kinship links, families, generic
// families of appreciations, staff functions, teacher functions, grades,
// AHE entries, first modern languages, natures of budget support, insurance
// companies and contracts. They share one shape: plain registration with
// the mask 10, a creation from a whole record and one from the main field,
// a few one-field changes (those of the tables with built-in rows checked),
// and a deletion that first clears or moves, through the services of the
// referring tables (on the service's own list), the references that other
// rows hold, all in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AHE.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_CompagnieAssurance.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "services/interfaces/ServiceTrv_Famille.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "services/interfaces/ServiceTrv_FonctionProf.h"
#include "services/interfaces/ServiceTrv_Grade.h"
#include "services/interfaces/ServiceTrv_LV1.h"
#include "services/interfaces/ServiceTrv_LienParente.h"
#include "services/interfaces/ServiceTrv_NatureSupport.h"

// Built-in civilities may be neither changed nor deleted. A deletion takes
// the civility off the inspectors, guardians, staff, teachers, imported
// guardians and internship masters (each service's array form, value 0),
// then off each company head having it, one by one.
class TServiceCivilite final : public TServiceLocal, public IServiceCivilite {
  MK_CLASSE(TServiceCivilite);

 public:
  TServiceCivilite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANomCivilite, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceCivilite);
  void Supprimer(uint32_t ANumeroCivilite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCivilite& Xi() const;
};

// No built-in link, no check on the label setters (a missing row raises on
// the read). A deletion takes the link off the imported pupils' relations to
// their guardians, then off the pupils' relations to theirs.
class TServiceLienParente final : public TServiceLocal, public IServiceLienParente {
  MK_CLASSE(TServiceLienParente);

 public:
  TServiceLienParente(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceLienParente);
  void Supprimer(uint32_t ANumeroLienParente) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiLienParente& Xi() const;
};

// ModifierGenres refuses the empty set of kinds ("Modification
// impossible"); the name and an added kind are set without the
// modifiability check. A deletion first deletes the family's sub-families,
// then its memberships; the array deletion counts no success, only the
// failed and cancelled elements.
class TServiceFamille final : public TServiceLocal, public IServiceFamille {
  MK_CLASSE(TServiceFamille);

 public:
  TServiceFamille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void Creer(const Chaine& ANom, TypeGenresFamille AGenresFamille, uint32_t& ANumeroCree) override;
  // The kind added to the family's set (no change when it is there).
  void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) override;
  MK_OPERATIONS_GENEREES(TServiceFamille);
  void ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamille AGenres) override;
  void Supprimer(uint32_t ANumeroFamille) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFamille& Xi() const;
};

// A generic family belongs to a teacher (0: shared by all), who must exist
// at its creation. A deletion first deletes the family's appreciations.
class TServiceFamilleGenerique final : public TServiceLocal, public IServiceFamilleGenerique {
  MK_CLASSE(TServiceFamilleGenerique);

 public:
  TServiceFamilleGenerique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeFamilleGenerique& AFamilleGenerique, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreFamilleGenerique AGenre, const Chaine& ALibelle, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceFamilleGenerique);
  void Supprimer(uint32_t ANumeroFamilleGenerique) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFamilleGenerique& Xi() const;
};

// The predefined functions may be neither changed nor deleted. A deletion
// has no cascade: the table refuses a function that a staff member still
// has (EExceptionReferencementArticleSurSuppression).
class TServiceFonctionPersonnel final : public TServiceLocal, public IServiceFonctionPersonnel {
  MK_CLASSE(TServiceFonctionPersonnel);

 public:
  TServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction, uint32_t& ANumeroCree) override;
  // The origin, the name and the genre together.
  void ModifierTousLesChamps(uint32_t ANumeroFonctionPersonnel, TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                             const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction) override;
  MK_OPERATIONS_GENEREES(TServiceFonctionPersonnel);
  void Supprimer(uint32_t ANumeroFonctionPersonnel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFonctionPersonnel& Xi() const;
};

// The built-in functions may be neither renamed nor deleted. A deletion
// takes the function off the teachers having it.
class TServiceFonctionProf final : public TServiceLocal, public IServiceFonctionProf {
  MK_CLASSE(TServiceFonctionProf);

 public:
  TServiceFonctionProf(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceFonctionProf);
  void Supprimer(uint32_t ANumeroFonctionProf) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFonctionProf& Xi() const;
};

// The built-in grades may be neither renamed nor deleted. A deletion takes
// the grade off the teachers having it.
class TServiceGrade final : public TServiceLocal, public IServiceGrade {
  MK_CLASSE(TServiceGrade);

 public:
  TServiceGrade(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceGrade);
  void Supprimer(uint32_t ANumeroGrade) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiGrade& Xi() const;
};

// No built-in entry, no check on the setters (a missing row raises on the
// read). A deletion first deletes the teachers' relations to the entry.
class TServiceAHE final : public TServiceLocal, public IServiceAHE {
  MK_CLASSE(TServiceAHE);

 public:
  TServiceAHE(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) override;
  void ModifierCode(uint32_t ANumeroAHE, const Chaine& ACode) override;
  MK_OPERATIONS_GENEREES(TServiceAHE);
  void Supprimer(uint32_t ANumeroAHE) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAHE& Xi() const;
};

// A deletion first deletes the host establishments' relations to the
// language, when there are any.
class TServiceLV1 final : public TServiceLocal, public IServiceLV1 {
  MK_CLASSE(TServiceLV1);

 public:
  TServiceLV1(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The row replaced by ALV1, which receives the stored Ident first (the
  // caller's record changes).
  void Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) override;
  void Supprimer(uint32_t ANumeroLV1) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiLV1& Xi() const;
};

// The built-in natures may be neither renamed nor deleted. A deletion takes
// the nature off the teachers having it.
class TServiceNatureSupport final : public TServiceLocal, public IServiceNatureSupport {
  MK_CLASSE(TServiceNatureSupport);

 public:
  TServiceNatureSupport(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceNatureSupport);
  void Supprimer(uint32_t ANumeroNatureSupport) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNatureSupport& Xi() const;
};

// A deletion takes the insurance company off each host company, then off
// each pupil, insured by it, one by one.
class TServiceCompagnieAssurance final : public TServiceLocal, public IServiceCompagnieAssurance {
  MK_CLASSE(TServiceCompagnieAssurance);

 public:
  TServiceCompagnieAssurance(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceCompagnieAssurance);
  void Supprimer(uint32_t ANumeroCompagnieAssurance) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCompagnieAssurance& Xi() const;
};

// The built-in empty contract may not be deleted. A deletion moves the
// groups, the imported groups and the imported divisions of the contract to
// the built-in one.
class TServiceContrat final : public TServiceLocal, public IServiceContrat {
  MK_CLASSE(TServiceContrat);

 public:
  TServiceContrat(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;

  void CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ACode, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroContrat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiContrat& Xi() const;
};
