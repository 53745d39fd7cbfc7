/*
 * Holds the context seam in function-local statics built on first use; the fallback comes first
 * because the seam is constructed from it.
 */
#include "production/model/ProductionContext.h"

namespace vs {
namespace {

Seam<IProductionContext>& ContextSeam() {
    static DefaultProductionContext fallback;
    static Seam<IProductionContext> seam(fallback);
    return seam;
}

}  // namespace

IProductionContext& CurrentProductionContext() {
    return ContextSeam().Get();
}

SeamToken InstallProductionContext(IProductionContext& context) {
    return ContextSeam().Install(context);
}

}  // namespace vs
