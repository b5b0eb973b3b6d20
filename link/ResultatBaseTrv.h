#pragma once
// The refusals of the school layer that cross the link like every service
// result: a business rule broken, and the two errors of the letter files, and the
// partial results of the councils made class by class and of the options
// given pupil by pupil.
// Plain errors (no field, no sub-result of their own, not cancellations),
// each answering its translated text from its class alone; declared by name
// with the services' results (DeclarerResultatsServices), so that a remote
// caller rebuilds the same class. A service refuses by raising one at once:
//   IPtr<IResultat>(new TResultatErreurLogiqueMetier())->Lever();
#include "datacore/ResultatsBase.h"
#include "foundation/ResultatOperationTableau.h"

// "Le modèle original de la lettre type n'existe pas sur le disque.".
class TResultatCourrierModeleOriginalInexistant : public TResultatBase {
  MK_OBJET_SERIALISABLE(TResultatCourrierModeleOriginalInexistant, TResultatBase);

 public:
  TResultatCourrierModeleOriginalInexistant() = default;
  Chaine GetMessage() override;
};

// "Erreur lors de la manipulation d'un fichier courrier".
class TResultatErreurFichierCourrier : public TResultatBase {
  MK_OBJET_SERIALISABLE(TResultatErreurFichierCourrier, TResultatBase);

 public:
  TResultatErreurFichierCourrier() = default;
  Chaine GetMessage() override;
};

// "Erreur logique metier": the data given break a rule of the school base
// that no table checks.
class TResultatErreurLogiqueMetier : public TResultatBase {
  MK_OBJET_SERIALISABLE(TResultatErreurLogiqueMetier, TResultatBase);

 public:
  TResultatErreurLogiqueMetier() = default;
  Chaine GetMessage() override;
};

// "Problème de construction de conseil pour classe": the partial result of
// the creation of one class council per class, its elements the classes.
class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau {
  MK_OBJET_SERIALISABLE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau);

 public:
  TResultatBaseCreationConseilsTableauPartielle() = default;
  Chaine GetMessage() override;
};

// "Erreur à l'affectation des options des élèves": the partial result of
// the options given to each pupil of an array, its elements the pupils.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
  MK_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau);

 public:
  TResultatBaseCreationTableauPartielleAPartirEleve() = default;
  Chaine GetMessage() override;
};

// Declares the five classes for reading by name (once, at start).
void DeclarerResultatsBaseTrv();
