#pragma once
// TNetBaseUtilisateurs: the persistent side of the users base, a
// single-file base (extension ".profils") with one stored table per table
// of its base object (TBaseXiUtilisateurs). Its format version is its own,
// declared by its instanciator (3.0.1.1 "VIRAMEL" in this program) and
// answered as the program's version, so that data of another version are
// upgraded to it. Its file is never recorded among the recent bases, and
// the header codes of an unreadable file never stop its opening. Beside
// the base, the users-base stream carries the profiles' state block
// (EcrireEtatProfils / LireEtatProfils).
//
// Created not counted, with its base object, by the users-base instanciator;
// freed (before the base object) by its creator. Main thread only.
#include <cstdint>

#include "datacore/NetBaseMonoFichier.h"

class TBaseXiUtilisateurs;

// The parameters file of the users base: its single file.
class TNetFichierParametresUtilisateurs : public TNetFichierParametres {
  MK_CLASSE(TNetFichierParametresUtilisateurs);

 public:
  TNetFichierParametresUtilisateurs(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter);
};

class TNetBaseUtilisateurs : public TNetBaseMonoFichier {
  MK_CLASSE(TNetBaseUtilisateurs);

 public:
  // The arguments of the single-file base; the formatter registry comes from
  // the instanciator (TCreateurBaseUtilisateurs gives the users base's).
  TNetBaseUtilisateurs(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                       TNetFichierParametresClass AClasseFichierParametres,
                       TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                       TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales, TBaseXi* ABaseXi);

  // ---- TNetBase
  // Then keeps it as the users base object (nil when it is not one).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // Then the stored tables of the LiveEdu accounts, profiles, users, groups
  // and assignments, in that order, and the initial-articles managers of
  // the profiles, users, groups and assignments (those set).
  void Recenser() override;
  // Then the other base's program version becomes the declared version.
  void ReprendreReglages(TNetBase* AAutreBase) override;
  // The inherited refusal of a later version stands (-1); otherwise 1, so
  // that the header result codes never stop the opening.
  int32_t VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                 const TypeVersion& AVersionFichier) override;
  // Nothing: a users base is never a recent base.
  void MemoriserBase() override;
  // The declared version.
  TypeVersion GetVersionProgramme() override;

  // ---- Own operations
  // The declared version becomes 3.0.1.<ADernierNumero> named
  // ANomApplication.
  void DeclarerVersion(const Chaine& ANomApplication, uint8_t ADernierNumero);
  // The profiles' state block of the stored profiles table (nothing when
  // the base has none registered). Reading raises EExceptionLectureStream
  // "décalage" or "décalage entre nombre d'articles" on a misaligned block.
  void EcrireEtatProfils(IFormatter* AFormatter);
  void LireEtatProfils(IFormatter* AFormatter);
  // Set by the instanciator before the stored tables are registered; nil
  // for none.
  void SetGestionnairesArticlesInitiaux(IGestionnaireArticlesInitiaux* AProfils,
                                        IGestionnaireArticlesInitiaux* AUtilisateurs,
                                        IGestionnaireArticlesInitiaux* AGroupes,
                                        IGestionnaireArticlesInitiaux* AAffectations);

  TBaseXiUtilisateurs* GetBaseUtilisateurs() const { return FBaseUtilisateurs; }
  const TypeVersion& GetVersionDeclaree() const { return FVersionDeclaree; }

 protected:
  // A users base: a copy (CreerCopie, behind every save of a copy) then
  // registers the users tables, which a base of another class does not
  // have, and takes the declared version with the other settings.
  TNetBase* CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                          TNetFichierParametresClass AClasseFichierParametres,
                          TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                          TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                          TBaseXi* ABaseXi) override;

 private:
  TypeVersion FVersionDeclaree;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireProfils;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireUtilisateurs;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireGroupes;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireAffectations;
  TBaseXiUtilisateurs* FBaseUtilisateurs = nullptr;  // not owned
};
