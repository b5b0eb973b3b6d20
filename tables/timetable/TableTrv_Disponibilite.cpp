#include "tables/timetable/TableTrv_Disponibilite.h"

#include <cstring>
#include <new>

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiDisponibilite_Base, TXiClientServeur<TypeDisponibilite>, nullptr)
MK_DEFINIR_CLASSE(TXiDisponibilite, TXiDisponibilite_Base, nullptr)

namespace {

// Two week sets meet when they share a week among 1 to 52.
bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return (A * B).NombreSemaines() > 0; }

// The availabilities of the list whose weeks meet ADomaine, in list order.
TypeListeCardinal FiltrerParDomaine(const TXiDisponibilite& ATable, const TypeListeCardinal& ANumeros,
                                    const TypeDomaine& ADomaine) {
  TypeListeCardinal resultat;
  for (int32_t i = 0; i < ANumeros.Count(); ++i) {
    const uint32_t numero = ANumeros.Element(i);
    const auto* dispo = static_cast<const TypeDisponibilite*>(ATable.RecordDeNumero(numero));
    if (DomainesSeRencontrent(dispo->DomaineDisponibilite, ADomaine)) resultat.Ajouter(numero);
  }
  return resultat;
}

}  // namespace

void DeclarerReferenceArticleDispo(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                   bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(&TypeInfo_TypeGenreArticleDispo, false, ANullAutorise, AChampGenre,
                                    AChampNumero);
}

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs,
                                             TXiSalle* ASalles)
    : FClasses(AClasses), FCours(ACours), FProfesseurs(AProfesseurs), FSalles(ASalles) {
  FIndexArticleGenre = DeclarerIndex(false, {u"GenreArticle", u"NumeroArticle", u"GenreDisponibilite"});
}

void TXiDisponibilite_Base::DeclarerReferences() {
  TXiClientServeur<TypeDisponibilite>::DeclarerReferences();
  DeclarerReferenceArticleDispo(this, u"NumeroArticle", u"GenreArticle", false);
}

TXiDisponibilite::TXiDisponibilite(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs,
                                   TXiSalle* ASalles)
    : TXiDisponibilite_Base(AClasses, ACours, AProfesseurs, ASalles) {}

TypeListeCardinal TXiDisponibilite::NumerosDisponibilitesDArticle(uint32_t ANumeroArticle,
                                                                  TypeGenreArticleDispo AGenre) {
  return ListeNumerosDeCle(FIndexArticleGenre, {AGenre, ANumeroArticle});
}

TypeListeCardinal TXiDisponibilite::NumerosDisponibilitesDArticleDansDomaine(uint32_t ANumeroArticle,
                                                                             TypeGenreArticleDispo AGenre,
                                                                             const TypeDomaine& ADomaine) {
  return FiltrerParDomaine(*this, NumerosDisponibilitesDArticle(ANumeroArticle, AGenre), ADomaine);
}

TypeListeCardinal TXiDisponibilite::NumerosDisponibilitesDArticleDeGenreDansDomaine(
    uint32_t ANumeroArticle, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
    TypeGenreDisponibilite AGenreDisponibilite) {
  return FiltrerParDomaine(*this, ListeNumerosDeCle(FIndexArticleGenre, {AGenre, ANumeroArticle, AGenreDisponibilite}),
                           ADomaine);
}

// ---- Packed occupancy cells

void ComposerCellule(uint32_t AValeur, uint32_t ADrapeaux, uint32_t& ACellule) { ACellule = AValeur | ADrapeaux; }

void ComposerCelluleMarquee(uint32_t AValeur, bool AMarque, uint32_t ADrapeaux, uint32_t& ACellule) {
  ACellule = AValeur | ADrapeaux;
  if (AMarque) ACellule |= cBitSignalCellule;
}

void DecomposerCellule(uint32_t ACellule, uint32_t& AValeur, uint32_t& ADrapeaux) {
  AValeur = ACellule & cMasqueValeurCellule;
  ADrapeaux = ACellule & cMasqueDrapeauxCellule;
}

bool DecomposerCelluleMarquee(uint32_t ACellule, uint32_t& ADrapeaux, bool& AMarque, uint32_t& AValeur) {
  DecomposerCellule(ACellule, AValeur, ADrapeaux);
  AMarque = (ACellule & cBitSignalCellule) != 0;
  return AMarque;
}

void RemplacerValeurCellule(uint32_t& ACellule, uint32_t AValeur) {
  ACellule = (ACellule & cMasqueDrapeauxCellule) | AValeur;
}

void IncrementerCompteur(uint32_t& ACompteur) { ++ACompteur; }

// A block keeps its size just before its first byte, so that clearing part
// of it never writes outside it, whatever offset and length it is given.
namespace {
constexpr size_t cTailleEntete = alignof(std::max_align_t);
size_t TailleZone(const uint8_t* AZone) {
  size_t taille;
  std::memcpy(&taille, AZone - cTailleEntete, sizeof(taille));
  return taille;
}
}  // namespace

uint8_t* AllouerZone(size_t ATaille) {
  if (ATaille == 0) return nullptr;
  auto* bloc = new uint8_t[cTailleEntete + ATaille]();
  std::memcpy(bloc, &ATaille, sizeof(ATaille));
  return bloc + cTailleEntete;
}

int32_t LibererZone(uint8_t*& AZone) {
  if (AZone != nullptr) delete[] (AZone - cTailleEntete);
  AZone = nullptr;
  return 0;
}

void EffacerZone(size_t ADebut, size_t ATaille, uint8_t* AZone) {
  if (AZone == nullptr) return;
  const size_t taille = TailleZone(AZone);
  if (ADebut >= taille) return;
  const size_t longueur = ATaille < taille - ADebut ? ATaille : taille - ADebut;
  std::memset(AZone + ADebut, 0, longueur);
}
