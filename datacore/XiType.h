#pragma once
// The typed tables: the cursor whose window is a record T
// (TGestionCourant<T>), the operations typed by T shared by every typed table
// (TOperationsXiTypees), the typed table without cursor (TXiT<T>) and with
// cursor (TXiC<T>). The client/server form is TXiClientServeur<T>
// (XiClientServeurType.h).
#include <type_traits>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/IndexComparaison.h"
#include "datacore/XiCourant.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"

template <class T>
class TGestionCourant : public TGestionCourant_ {
 public:
  explicit TGestionCourant(TXiCourant* AXi, int32_t ASlot = 0) : TGestionCourant_(AXi, ASlot) {
    FPointeurFenetre = &Contenu;
  }

  // The window.
  T Contenu{};
};

// The class of a pointer to member function.
template <class M>
struct TClasseDuMembre;
template <class C, class R, class A>
struct TClasseDuMembre<R (C::*)(A)> {
  using Type = C;
};
template <class C, class R, class A>
struct TClasseDuMembre<R (C::*)(A) const> {
  using Type = C;
};

template <class T, class TBase>
class TOperationsXiTypees : public TBase {
 public:
  using TBase::TBase;
  using TBase::Creer;
  using TBase::Modifier;
  using TBase::InitialiserArticle;

  // Clears the record (managed fields finalised, every byte zero); tables
  // add their defaults after calling it.
  virtual void InitialiserArticle(T& AArticle) { this->DescriptionArticle().Effacer(&AArticle, true); }
  void InitialiserArticle(void* ARecord) override { InitialiserArticle(*static_cast<T*>(ARecord)); }

  // ---- Index declarations (field names: a leading "!" orders that field
  // in reverse; a missing field raises EExceptionErreurCreationIndex)
  TIndexComparaison<T>* DeclarerIndex(bool AUnique, const std::vector<Chaine>& AChamps) {
    return CreerIndex(AChamps, nullptr, DeclarationIndex(AUnique), nullptr);
  }
  // The class byte of each article comes from APredicat, a member function
  // TypeModeIndexation (TTable::*)(const T&) of the table (usually virtual).
  template <auto APredicat>
  TIndexComparaison<T>* DeclarerIndexConditionnel(const std::vector<Chaine>& AChamps) {
    using TTable = typename TClasseDuMembre<decltype(APredicat)>::Type;
    static_assert(std::is_base_of_v<TOperationsXiTypees, TTable>, "the predicate is an operation of the table");
    TFonctionClasseIndex fonction = [](const void* AData, const void* ARecord) -> uint8_t {
      auto* table = static_cast<TTable*>(const_cast<void*>(AData));
      return static_cast<uint8_t>((table->*APredicat)(*static_cast<const T*>(ARecord)));
    };
    return CreerIndex(AChamps, nullptr, fonction, static_cast<TTable*>(this));
  }
  // With an empty condition name, DeclarerIndex. Otherwise members are the
  // articles whose Boolean field holds True (class 1 when unique, 2
  // otherwise); with a leading "!", those that hold False.
  TIndexComparaison<T>* DeclarerIndexSurBooleen(bool AUnique, const std::vector<Chaine>& AChamps,
                                                const Chaine& AChampCondition) {
    if (AChampCondition.empty()) return DeclarerIndex(AUnique, AChamps);
    const bool inverse = AChampCondition[0] == u'!';
    const Chaine nom = inverse ? AChampCondition.substr(1) : AChampCondition;
    const TInfoChamp* champ = this->GetInfosChamps()->GetInfoChamp(nom);
    if (champ == nullptr)
      throw EExceptionErreurCreationIndex(Format(LoadResString(rsErreurCreationIndexChampInexistant), {nom}));
    const uint8_t classe = AUnique ? modeUnique : modeNonUnique;
    std::unique_ptr<TComparateurChamps> comparateur =
        TComparateurChamps::CreerDepuisChamps(AChamps, this->GetInfosChamps());
    auto* filtre = inverse ? new TFiltreChampBool(champ, classe, modeNonIndexe)
                           : new TFiltreChampBool(champ, modeNonIndexe, classe);
    return TIndexComparaison<T>::CreateAvecComparateur(this, filtre, &TFiltreChampBool::Classe, filtre,
                                                      std::move(comparateur));
  }

  // ---- Typed reads
  // Raises EExceptionArticleInexistant when the article is missing.
  void LireArticle(uint32_t ANumero, T& ARecord) const {
    if (!this->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    ARecord = static_cast<const TArticle<T>*>(this->ArticleDeNumero(ANumero))->Contenu;
  }
  // The default (zeroed) record when missing.
  bool TryLireArticle(uint32_t ANumero, T& ARecord) const { return this->CopierArticle(ANumero, &ARecord); }
  // Modes of TXi::GetArticle.
  TArticle<T>* GetArticle(uint32_t ANumero, int32_t AMode) const {
    return static_cast<TArticle<T>*>(TBase::GetArticle(ANumero, AMode));
  }
  bool TryGetArticle(uint32_t ANumero, TArticle<T>*& AArticle) const {
    AArticle = GetArticle(ANumero, 0);
    return AArticle != nullptr;
  }

  // ---- Changes
  // Through the table's own Creer and Modifier (the client/server checks
  // included in that form).
  uint32_t Creer(T& ARecord) { return this->Creer(static_cast<void*>(&ARecord)); }
  bool Modifier(uint32_t ANumero, T& ARecord) { return this->Modifier(ANumero, static_cast<void*>(&ARecord)); }
  // The in-memory table's own operations: no reference check, no ident, no
  // delegate; the cursor follows.
  uint32_t CreerArticle(const T& ARecord) { return TXiCourant::Creer(const_cast<T*>(&ARecord)); }
  bool ModifierArticle(uint32_t ANumero, const T& ARecord) {
    return TXiCourant::Modifier(ANumero, const_cast<T*>(&ARecord));
  }

  // ---- Walks
  void InitParcours(TParcoursIndex& AParcours) { InitParcoursIndex(AParcours, this->IndexCreation()); }
  bool InitParcoursIndexCle(TIndexComparaison_* AIndex, const T& ACle, int32_t AN, TParcoursIndex& AParcours) {
    return ::InitParcoursIndexDepuisCle(AParcours, AIndex, &ACle, AN);
  }
  // The current article becomes GetArticle(number, 2).
  bool ParcoursSuivant(TParcoursIndex& AParcours) {
    const bool suivant = ::ParcoursSuivant(AParcours);
    AParcours.Article = TBase::GetArticle(AParcours.NumeroCourant, 2);
    return suivant;
  }
  bool ParcoursSuivantEtLire(TParcoursIndex& AParcours, T& ARecord) {
    const bool suivant = ParcoursSuivant(AParcours);
    if (suivant) ARecord = static_cast<TArticle<T>*>(AParcours.Article)->Contenu;
    return suivant;
  }

 protected:
  TIndexComparaison<T>* CreerIndex(const std::vector<Chaine>& AChamps, TObject* AObjetClasse,
                                   TFonctionClasseIndex AFonctionClasse, const void* ADonneesClasse) {
    std::unique_ptr<TComparateurChamps> comparateur =
        TComparateurChamps::CreerDepuisChamps(AChamps, this->GetInfosChamps());
    return TIndexComparaison<T>::CreateAvecComparateur(this, AObjetClasse, AFonctionClasse, ADonneesClasse,
                                                      std::move(comparateur));
  }
};

// A typed table without cursor.
template <class T>
class TXiT : public TOperationsXiTypees<T, TXiCourant> {
 public:
  TXiT() : TOperationsXiTypees<T, TXiCourant>(TArticle<T>::Classe()) {}
};

// A typed table with its cursor.
template <class T>
class TXiC : public TOperationsXiTypees<T, TXiCourant> {
 public:
  TXiC() : TOperationsXiTypees<T, TXiCourant>(TArticle<T>::Classe()) { this->CreerCurseurs(); }

  TGestionCourant_* CreerGestionCourant(int32_t ASlot) override { return new TGestionCourant<T>(this, ASlot); }
  // The calling thread's cursor.
  TGestionCourant<T>* GestionCourant() const { return static_cast<TGestionCourant<T>*>(TXiCourant::GestionCourant()); }
};
