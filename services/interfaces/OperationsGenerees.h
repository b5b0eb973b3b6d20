#pragma once
// The declarations of a service implementation's generated operations (the
// array forms and one-field setters whose bodies the generator writes from
// the declaration's "corps" lines), put once in the class body, where they
// open a public part:
//   class TServiceGrade final : public TServiceLocal, public IServiceGrade {
//     MK_CLASSE(TServiceGrade);
//    public:
//     void Supprimer(uint32_t ANumeroGrade) override;
//     MK_OPERATIONS_GENEREES(TServiceGrade);
//   };
// The generated interface header defines MK_OPERATIONS_GENEREES_<class> for
// each class its declaration names; the class declares none of them by hand
// (the compiler refuses a second declaration). The generated bodies
// (<unit>_Operations.inc) first check that their class declares them.
#include <type_traits>

#define MK_OPERATIONS_GENEREES(AClasse) MK_OPERATIONS_GENEREES_##AClasse

// The class itself declares its generated operations: a class that lacks
// them, deriving from one that has them, does not pass.
template <class T>
concept OperationsGenereesDeclarees = requires { typename T::TClasseOperationsGenerees; } &&
                                      std::is_same_v<typename T::TClasseOperationsGenerees, T>;
