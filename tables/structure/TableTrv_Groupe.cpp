#include "tables/structure/TableTrv_Groupe.h"

#include <array>

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiGroupe_Base, TXiClientServeur<TypeGroupe>, nullptr)
MK_DEFINIR_CLASSE(TXiGroupe, TXiGroupe_Base, nullptr)

namespace {

class TEtatTransactionXiGroupe : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroGroupeVide = 0;
};

}  // namespace

TXiGroupe_Base::TXiGroupe_Base(TParametresNotation* AParametresNotation, TXiContrat* AContrats,
                               TXiGroupeGEP* AGroupesGEP, TXiNiveau* ANiveaux)
    : FParametresNotation(AParametresNotation), FContrats(AContrats), FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux) {
  FIndexNomQEL = DeclarerIndex(true, {u"NomQEL"});
  FIndexNomVIRAMEL = DeclarerIndex(true, {u"NomVIRAMEL"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiGroupe_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexExtraitNomQEL = DeclarerIndex(false, {u"!EstExtrait", u"NomQEL"});
  FIndexVisibleExtraitNomVIRAMEL = DeclarerIndex(false, {u"!Visible", u"EstExtrait", u"NomVIRAMEL"});
  FIndexGroupeGEP = DeclarerIndex(false, {u"NumeroGroupeGEP"});
  FIndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiGroupe_Base::DeclarerReferences() {
  TXiClientServeur<TypeGroupe>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, true);
  DeclarerReference(u"NumeroGroupeGEP", FGroupesGEP, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

TXiGroupe::TXiGroupe(TParametresNotation* AParametresNotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                     TXiNiveau* ANiveaux)
    : TXiGroupe_Base(AParametresNotation, AContrats, AGroupesGEP, ANiveaux) {}

TypeModeIndexation TXiGroupe::ModeIndexationOrigineCreation(const TypeGroupe& AArticle) {
  return AArticle.OrigineCreation == OCGr_Vide ? modeUnique : modeNonIndexe;
}

TEtatTransactionXi* TXiGroupe::CreerEtat() const { return new TEtatTransactionXiGroupe(); }

void TXiGroupe::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiGroupe_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiGroupe&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroGroupeVide = FNumeroGroupeVide;
  else
    FNumeroGroupeVide = etat.FNumeroGroupeVide;
}

bool TXiGroupe::EstModifiable(uint32_t ANumero) { return ANumero != FNumeroGroupeVide; }

bool TXiGroupe::EstSupprimable(uint32_t ANumero) { return ANumero != FNumeroGroupeVide; }

void TXiGroupe::Vider() {
  TXiGroupe_Base::Vider();
  FNumeroGroupeVide = 0;
}

void TXiGroupe::InitialiserArticle(TypeGroupe& AArticle) {
  TXiGroupe_Base::InitialiserArticle(AArticle);
  AArticle.NumeroNiveau = 0;
  AArticle.NumeroGroupeGEP = 0;
  AArticle.NumeroContrat = FContrats->NumeroContratVide();
  AArticle.GenreNotation = FParametresNotation->GetNotationParDefaut();
  AArticle.Visible = true;
  AArticle.OrigineCreation = OCGr_Utilisateur;
  AArticle.EstExtrait = false;
  AArticle.MAJAutoDepuisQEL = false;
}

uint32_t TXiGroupe::GetNumeroGroupeDeNomQEL(const Chaine& ANom) { return NumeroDeCle(FIndexNomQEL, {ANom}); }

uint32_t TXiGroupe::GetNumeroGroupeDeNomVIRAMEL(const Chaine& ANom) { return NumeroDeCle(FIndexNomVIRAMEL, {ANom}); }

uint32_t TXiGroupe::GetNumeroGroupeDOrigine(TypeOrigineCreationGroupe AOrigine) {
  TypeGroupe cle{};
  cle.OrigineCreation = AOrigine;
  if (ModeIndexationOrigineCreation(cle) == modeNonIndexe) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TypeListeCardinal TXiGroupe::GetGroupesDeContrat(uint32_t ANumeroContrat) {
  return ListeNumerosDeCle(FIndexContrat, {ANumeroContrat});
}

TypeListeCardinal TXiGroupe::GetGroupesDeGroupeGEP(uint32_t ANumeroGroupeGEP) {
  return ListeNumerosDeCle(FIndexGroupeGEP, {ANumeroGroupeGEP});
}

TypeListeCardinal TXiGroupe::GetGroupesDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumeroNiveau});
}

TypeOrigineCreationGroupe TXiGroupe::OrigineCreationDeNom(const Chaine& ANom) {
  return ANom.empty() ? OCGr_Vide : OCGr_Utilisateur;
}

bool TXiGroupe::NomPorteParAutre(TIndexComparaison_* AIndex, const Chaine& ANom, uint32_t ANumeroGroupe) {
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(AIndex, {ANom}, numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (numeros[i] != ANumeroGroupe) return true;
  return false;
}

Chaine TXiGroupe::GetNomQELUnique(const Chaine& ANomSouhaite, uint32_t ANumeroGroupe) {
  // Each underscore makes a name no group has borne yet, sooner or later:
  // the groups are finitely many.
  Chaine candidat = ANomSouhaite;
  while (NomPorteParAutre(FIndexNomQEL, candidat, ANumeroGroupe)) candidat = u"_" + candidat;
  return candidat;
}

bool TXiGroupe::ChercherNomVIRAMELUnique(const Chaine& ANomSouhaite, uint32_t ANumeroGroupe, Chaine& ANom) {
  static constexpr std::array<const char16_t*, 10> kPrefixes = {u"",  u"1", u"2", u"3", u"4",
                                                                u"5", u"6", u"7", u"8", u"9"};
  static constexpr std::array<char16_t, 2> kSeparateurs = {u'_', u'-'};
  constexpr int32_t longueur = cLongueurMaxNomVIRAMEL;
  Chaine candidat;
  for (const char16_t separateur : kSeparateurs) {
    for (const char16_t* prefixe : kPrefixes) {
      const Chaine texteArret = Chaine(prefixe) + Chaine(longueur - Chaine(prefixe).size(), separateur);
      candidat = Chaine(prefixe) + Copy(ANomSouhaite, 1, longueur - static_cast<int32_t>(Chaine(prefixe).size()));
      while (NomPorteParAutre(FIndexNomVIRAMEL, candidat, ANumeroGroupe) && candidat != texteArret) {
        // With a prefix, the candidate ends as sixteen separators, which is
        // not the stop text: once it stops changing, the prefix has failed.
        Chaine suivant = Chaine(1, separateur) + Copy(candidat, 1, longueur - 1);
        if (suivant == candidat) break;
        candidat = std::move(suivant);
      }
      if (!NomPorteParAutre(FIndexNomVIRAMEL, candidat, ANumeroGroupe)) {
        ANom = candidat;
        return true;
      }
    }
  }
  ANom = candidat;
  return false;
}

TypeGenreNotation TXiGroupe::GetGenreNotation(uint32_t ANumeroGroupe) const {
  const TypeGroupe* groupe = RecordSiExiste(*this, ANumeroGroupe);
  return groupe != nullptr ? groupe->GenreNotation : TypeGenreNotation::Aucun;
}

bool TXiGroupe::EstMAJAutoDepuisQEL(uint32_t ANumeroGroupe) const {
  const TypeGroupe* groupe = RecordSiExiste(*this, ANumeroGroupe);
  return groupe != nullptr && groupe->MAJAutoDepuisQEL;
}
