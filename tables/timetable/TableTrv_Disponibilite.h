#pragma once
// The availabilities: for a teacher, a class, a room or a course, a stretch
// of places of the year's grid, in some weeks, where it wishes, may not or
// must not be scheduled, or has a priority. Main thread only.
//
// The unit also carries the packed occupancy cells that the availability
// computation and the class-council sheets use: an unsigned 32-bit value
// whose bits 0 to 23 hold a value and bits 24 to 30 flags, among them bit 28,
// the signal bit (the other flags belong to their users).
#include <cstddef>
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/Type_GenreArticleDispo.h"

class TXiClasse;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

enum TypeGenreDisponibilite : uint8_t {
  GD_Voeu,
  GD_IndisponibiliteSouple,
  GD_IndisponibiliteDure,
  GD_Priorite1,
  GD_Priorite2,
};
MK_TYPEINFO_ENUMERATION(TypeGenreDisponibilite, u"GD_Voeu", u"GD_IndisponibiliteSouple", u"GD_IndisponibiliteDure",
                        u"GD_Priorite1", u"GD_Priorite2");
static_assert(sizeof(TypeGenreDisponibilite) == 1);

struct TypeDisponibilite {
  uint32_t Ident;
  TypeGenreArticleDispo GenreArticle;
  uint32_t NumeroArticle;  // in the table of the kind
  uint32_t PlaceDebut;     // first place on the year's grid
  uint32_t PlaceFin;       // last place
  TypeGenreDisponibilite GenreDisponibilite;
  TypeDomaine DomaineDisponibilite;  // weeks concerned
};
MK_TYPEINFO_RECORD(TypeDisponibilite, MK_CHAMP(TypeDisponibilite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibilite, GenreArticle, &TypeInfo_TypeGenreArticleDispo),
                   MK_CHAMP(TypeDisponibilite, NumeroArticle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibilite, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibilite, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDisponibilite, GenreDisponibilite, &TypeInfo_TypeGenreDisponibilite),
                   MK_CHAMP(TypeDisponibilite, DomaineDisponibilite, &TypeInfo_TypeDomaine));
MK_DECLARER_ARTICLE(TypeDisponibilite);

// Declares on ATable the reference of AChampNumero to the row of the table
// that the base associates with the TypeGenreArticleDispo value of
// AChampGenre, by article number; 0 refused unless ANullAutorise.
void DeclarerReferenceArticleDispo(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                   bool ANullAutorise);

class TXiDisponibilite_Base : public TXiClientServeur<TypeDisponibilite> {
  MK_CLASSE(TXiDisponibilite_Base);

 public:
  TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TIndexComparaison<TypeDisponibilite>* FIndexArticleGenre;  // non-unique
};

class TXiDisponibilite : public TXiDisponibilite_Base {
  MK_CLASSE(TXiDisponibilite);

 public:
  TXiDisponibilite(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // In index order (kind of availability, then number); empty when none.
  TypeListeCardinal NumerosDisponibilitesDArticle(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenre);
  // Those whose weeks meet ADomaine (within weeks 1 to 52).
  TypeListeCardinal NumerosDisponibilitesDArticleDansDomaine(uint32_t ANumeroArticle, TypeGenreArticleDispo AGenre,
                                                             const TypeDomaine& ADomaine);
  TypeListeCardinal NumerosDisponibilitesDArticleDeGenreDansDomaine(uint32_t ANumeroArticle,
                                                                    TypeGenreArticleDispo AGenre,
                                                                    const TypeDomaine& ADomaine,
                                                                    TypeGenreDisponibilite AGenreDisponibilite);
};

// ---- Packed occupancy cells
inline constexpr uint32_t cMasqueValeurCellule = 0x00FFFFFFu;     // bits 0 to 23
inline constexpr uint32_t cMasqueDrapeauxCellule = 0x7F000000u;   // bits 24 to 30
inline constexpr uint32_t cBitSignalCellule = 0x10000000u;        // bit 28

// ACellule = AValeur | ADrapeaux.
void ComposerCellule(uint32_t AValeur, uint32_t ADrapeaux, uint32_t& ACellule);
// The same, plus the signal bit when AMarque.
void ComposerCelluleMarquee(uint32_t AValeur, bool AMarque, uint32_t ADrapeaux, uint32_t& ACellule);
// AValeur = bits 0 to 23, ADrapeaux = bits 24 to 30 (in place).
void DecomposerCellule(uint32_t ACellule, uint32_t& AValeur, uint32_t& ADrapeaux);
// The same, plus AMarque: whether the signal bit is set; answers AMarque.
bool DecomposerCelluleMarquee(uint32_t ACellule, uint32_t& ADrapeaux, bool& AMarque, uint32_t& AValeur);
// Keeps the flag bits of the cell and ors AValeur into them.
void RemplacerValeurCellule(uint32_t& ACellule, uint32_t AValeur);
void IncrementerCompteur(uint32_t& ACompteur);
// A block of ATaille bytes (zeroed), to be freed by LibererZone; nullptr for 0.
uint8_t* AllouerZone(size_t ATaille);
// Frees the block and sets the reference to nullptr; answers 0.
int32_t LibererZone(uint8_t*& AZone);
// Clears ATaille bytes from offset ADebut when the block exists.
void EffacerZone(size_t ADebut, size_t ATaille, uint8_t* AZone);
