#pragma once
// The results that the services of the school base answer and the
// serialisable exceptions that they raise; both cross the link, so every
// class is declared by name (DeclarerResultatsServices) and serialises
// itself. The results carry no message of their own in their stored form:
// each class answers its translated text, and its error and cancellation
// tests, from its class alone (the partial-array results keep the lists of
// their base, foundation/format-resultats.md).
//
// Exceptions (EExceptionSerialisable's form, then their own fields):
// - EContenuArticleAvecRefInvalide: ClasseXi (class of the table, written
//   as a class reference), message "Article %s spécifié avec références
//   invalides";
// - EReferenceInvalide: ClasseXi, Numero (32 bits), message "Référence %s
//   %u invalide lors de : %s" (table class name, article number, the
//   operation);
// - EArgumentInvalide, EEtapeRefusee, EOperationNonApplicable: the message
//   only.
#include <cstdint>

#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/ResultatOperationTableau.h"

// By which callers recognise a refusal for lack of rights.
class IResultatDroitsInsuffisant : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AC691BE6-2D50-4032-8890-A252D8552922}"_guid;

 protected:
  ~IResultatDroitsInsuffisant() = default;
};

// "Erreur sur traitement comptabilisée dans les Echecs": an error and a
// cancellation.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  MK_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase);

 public:
  TResultatBaseAnnulationTraitementAvecErreur() = default;
  Chaine GetMessage() override;
  bool EstAnnulation() override { return true; }
};

// "Erreur sur traitement comptabilisée dans les Succes": a cancellation,
// not an error.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
  MK_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat);

 public:
  TResultatBaseAnnulationTraitementSansErreur() = default;
  Chaine GetMessage() override;
  bool EstAnnulation() override { return true; }
};

// "Droits insuffisants".
class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public IResultatDroitsInsuffisant {
  MK_OBJET_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur);

 public:
  TResultatBaseDroitsInsuffisants() = default;
  Chaine GetMessage() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The refusals that are errors and not cancellations, one message each.
#define MK_RESULTAT_SERVICE(T, Base)            \
  class T : public Base {                       \
    MK_OBJET_SERIALISABLE(T, Base);             \
                                                \
   public:                                      \
    T() = default;                              \
    Chaine GetMessage() override;               \
  }

// "Erreur(s) lors de la suppression d'un article".
MK_RESULTAT_SERVICE(TResultatBaseSuppressionElementImpossible, TResultatBase);
// "Modification impossible".
MK_RESULTAT_SERVICE(TResultatBaseModificationElementImpossible, TResultatBase);
// "C'est un article par défaut !!".
MK_RESULTAT_SERVICE(TResultatBaseModificationElementParDefautImpossible, TResultatBase);
// "Le modèle original de la lettre type est introuvable sur le disque.".
MK_RESULTAT_SERVICE(TResultatLettreOriginaleInexistante, TResultatBase);
// "Le répertoire contenant les lettres types originales n'existe pas.".
MK_RESULTAT_SERVICE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase);
// "Cet identifiant est déjà utilisé !".
MK_RESULTAT_SERVICE(TResultatBaseLoginDejaUtilise, TResultatBase);
// "Erreur lors de la manipulation d'un fichier photo": neither an error nor
// a cancellation.
MK_RESULTAT_SERVICE(TResultatErreurFichierPhoto, TResultat);
// The partial results of operations on many articles; errors and
// cancellations as their base counts them.
MK_RESULTAT_SERVICE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau);
MK_RESULTAT_SERVICE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau);
MK_RESULTAT_SERVICE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau);

#undef MK_RESULTAT_SERVICE

// "Contexte d'appel incorrect": an error, not a cancellation.
class TResultatBaseContexteIncorrect : public TResultat {
  MK_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat);

 public:
  TResultatBaseContexteIncorrect() = default;
  Chaine GetMessage() override;
  bool EstErreur() override { return true; }
};

namespace ResultatBase {
// A new partial result of that kind; ATolerant: an article that no longer
// exists is written as ident 0 instead of raising.
void CreerResultatSuppressionTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat);
void CreerResultatModificationTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat);
void CreerResultatCreationTableauPartielle(bool ATolerant, IPtr<IResultat>& AResultat);
}  // namespace ResultatBase

MK_DECLARER_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable);
MK_DECLARER_EXCEPTION_SERIALISABLE(EEtapeRefusee, EExceptionSerialisable);
MK_DECLARER_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable);

class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  MK_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable);

 public:
  EContenuArticleAvecRefInvalide() = default;
  // "Article %s spécifié avec références invalides" with the table's class
  // name.
  explicit EContenuArticleAvecRefInvalide(TClass AClasseXi);
  // The message as given.
  EContenuArticleAvecRefInvalide(TClass AClasseXi, const Chaine& AMessage);

  TClass ClasseXi() const { return FClasseXi; }

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  TClass FClasseXi = nullptr;
};

class EReferenceInvalide : public EExceptionSerialisable {
  MK_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable);

 public:
  EReferenceInvalide() = default;
  // "Référence %s %u invalide lors de : %s": the table's class name, the
  // article number, APrefixe (the operation).
  EReferenceInvalide(TClass AClasseXi, uint32_t ANumero, const Chaine& APrefixe);
  // The message as given; Numero 0.
  EReferenceInvalide(TClass AClasseXi, const Chaine& AMessage);

  TClass ClasseXi() const { return FClasseXi; }
  uint32_t Numero() const { return FNumero; }

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  TClass FClasseXi = nullptr;
  uint32_t FNumero = 0;
};

// Declares the fourteen result classes, the five exception classes and the
// school layer's results (link/ResultatBaseTrv.h) so that a receiver
// rebuilds them by name. Called once at start.
void DeclarerResultatsServices();
