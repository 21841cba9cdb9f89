# Recast/Detour ship neither a CMake config nor a pkg-config file on Debian.
# DT_POLYREF64 and DT_VIRTUAL_QUERYFILTER must never be defined: the packaged libraries are built without them.
find_path(Recast_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
foreach(part Recast Detour DetourCrowd DetourTileCache)
  find_library(Recast_${part}_LIBRARY ${part})
endforeach()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS Recast_INCLUDE_DIR
  Recast_Recast_LIBRARY Recast_Detour_LIBRARY Recast_DetourCrowd_LIBRARY)
if(Recast_FOUND)
  foreach(part Recast Detour DetourCrowd DetourTileCache)
    if(Recast_${part}_LIBRARY AND NOT TARGET Recast::${part})
      add_library(Recast::${part} UNKNOWN IMPORTED)
      set_target_properties(Recast::${part} PROPERTIES
        IMPORTED_LOCATION "${Recast_${part}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${Recast_INCLUDE_DIR}")
    endif()
  endforeach()
endif()
